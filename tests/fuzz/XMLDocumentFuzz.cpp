// Parses any input and writes the tree in both forms. Whenever the tree's names are
// plain (letters, digits, "_-.:" and bytes of 0x80 and above, and none that opens a
// verbatim section), what the writer wrote is a fixpoint: the unformatted text parses
// without error (a warning at most: a declaration holds what follows it up to the end
// tag of its parent) and writes back to itself, and the indented text parses to a tree
// that writes the same unformatted text. Names are written as they are, so other
// names may read differently; those trees are still written and parsed again.

#include "XMLDocument.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using Text = std::unique_ptr<char, decltype(&std::free)>;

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
  return true;
}

bool isPlainTree(XMLNode const& node) {
  if (node.getName() && !isPlainName(node.getName())) {
    return false;
  }
  for (int i = 0; i < node.nAttribute(); ++i) {
    if (!isPlainName(node.getAttribute(i).lpszName)) {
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

// Parses a written text and writes it again, unformatted; for a plain tree the result
// must be the unformatted text first written.
void checkFixpoint(char const* written, char const* unformatted, bool plain) {
  XMLResults results{};
  XMLNode again = XMLNode::parseString(written, nullptr, &results);
  if (!plain) {
    if (!again.isEmpty()) {
      write(again, 0);
    }
    return;
  }
  if (results.error != eXMLErrorNone && results.error != eXMLWarningUnmatchedEndTag) {
    std::abort();
  }
  if (std::strcmp(write(again, 0).get(), unformatted) != 0) {
    std::abort();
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
  Text unformatted = write(node, 0);
  checkFixpoint(unformatted.get(), unformatted.get(), plain);
  checkFixpoint(write(node, 1).get(), unformatted.get(), plain);
  reshape(node);
  return 0;
}
