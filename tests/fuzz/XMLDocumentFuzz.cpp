// Parses any input, writes the tree in both forms and parses the written text again.
// Our own output must parse without error whenever the tree's names and texts are
// plain: names of letters, digits and "_-.:" that neither open a verbatim section
// nor start or end a tag, and every text free of multi-byte lead bytes that would
// carry a following ASCII byte along (the parser steps over whole characters, so it
// reads such a byte, or the entity the writer makes of it, as part of the character).

#include "XMLDocument.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using Text = std::unique_ptr<char, decltype(&std::free)>;

// Length of the character a lead byte starts, as the model counts it.
size_t characterLength(unsigned char byte) {
  return byte >= 0xC2 && byte <= 0xDF ? 2 : byte >= 0xE0 && byte <= 0xEF ? 3 : byte >= 0xF0 && byte <= 0xF4 ? 4 : 1;
}

bool stepsCleanly(char const* text) {
  if (!text) {
    return true;
  }
  for (auto const* p = reinterpret_cast<unsigned char const*>(text); *p;) {
    size_t length = characterLength(*p);
    for (size_t k = 1; k < length; ++k) {
      if (p[k] < 0x80) {
        return false;
      }
    }
    p += length;
  }
  return true;
}

bool equalsIgnoringCase(char const* a, char const* b) {
  for (; *a && *b; ++a, ++b) {
    if ((*a | 0x20) != (*b | 0x20)) {
      return false;
    }
  }
  return *a == *b;
}

bool isPlainName(char const* name) {
  if (!name || !*name || equalsIgnoringCase(name, "pre") || equalsIgnoringCase(name, "script")) {
    return false;
  }
  for (auto const* p = reinterpret_cast<unsigned char const*>(name); *p; ++p) {
    if (*p < 0x80 && !std::isalnum(*p) && !std::strchr("_-.:", *p)) {
      return false;
    }
  }
  return stepsCleanly(name);
}

bool isPlainTree(XMLNode const& node) {
  if (node.getName() && !isPlainName(node.getName())) {
    return false;
  }
  for (int i = 0; i < node.nAttribute(); ++i) {
    if (!isPlainName(node.getAttribute(i).lpszName) || !stepsCleanly(node.getAttribute(i).lpszValue)) {
      return false;
    }
  }
  for (int i = 0; i < node.nText(); ++i) {
    if (!stepsCleanly(node.getText(i))) {
      return false;
    }
  }
  for (int i = 0; i < node.nChildNode(); ++i) {
    if (!isPlainTree(node.getChildNode(i))) {
      return false;
    }
  }
  return true;
}

Text write(XMLNode const& node, int format) {
  int size = -1;
  Text text(node.createXMLString(format, &size), &std::free);
  if (!text || static_cast<size_t>(size) != std::strlen(text.get())) {
    std::abort();
  }
  return text;
}

// Parsing our own output of a plain tree must not fail.
void checkReparses(char const* text, bool plain) {
  XMLResults results{};
  XMLNode again = XMLNode::parseString(text, nullptr, &results);
  if (plain && results.error > eXMLWarningUnmatchedEndTag) {
    std::abort();
  }
  if (!again.isEmpty()) {
    write(again, 0);
  }
}

// Moves and deletes a few nodes of the tree so that the sanitizers see those paths.
void reshape(XMLNode& node) {
  XMLNode first = node.getChildNode(0);
  XMLNode holder = XMLNode::createXMLTopNode("holder", 1);
  holder.addChild(first);
  node.addChild(holder);
  node.getChildNode(0).deleteNodeContent(1);
  write(node, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
  std::string input(reinterpret_cast<char const*>(data), size);
  XMLResults results{};
  XMLNode node = XMLNode::parseString(input.c_str(), nullptr, &results);
  if (results.error > eXMLWarningUnmatchedEndTag) {
    if (!node.isEmpty()) {
      std::abort();
    }
    return 0;
  }
  // Recursion depth of the tree check is bounded by the input size libFuzzer uses.
  bool plain = isPlainTree(node);
  checkReparses(write(node, 0).get(), plain);
  checkReparses(write(node, 1).get(), plain);
  reshape(node);
  return 0;
}
