#include "XMLDocument.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "XMLCharacters.h"
#include "XMLNodeRecord.h"

// The writer: a tree as one text, measured first and then written into a block of
// that length.

using namespace XMLModel;

namespace {

using XMLNodeDataTag = XMLNode::XMLNodeDataTag;

// Measures what the writer would write.
class LengthCounter {
 public:
  void write(char const*, size_t length) { m_length += length; }
  void write(std::string_view text) { m_length += text.size(); }
  void put(char) { ++m_length; }
  void tabs(size_t count) { m_length += count; }
  size_t length() const { return m_length; }

 private:
  size_t m_length = 0;
};

// Writes into a block that the counter has measured.
class BlockWriter {
 public:
  explicit BlockWriter(char* block) : m_out(block) {}
  void write(char const* text, size_t length) { m_out = std::copy(text, text + length, m_out); }
  void write(std::string_view text) { write(text.data(), text.size()); }
  void put(char c) { *m_out++ = c; }
  void tabs(size_t count) { m_out = std::fill_n(m_out, count, '\t'); }

 private:
  char* m_out;
};

// Entity for each byte that must be escaped, else empty.
constexpr std::array<std::string_view, 256> makeEscapeTable() {
  std::array<std::string_view, 256> table{};
  for (Entity const& entity : XMLEntities) {
    table[static_cast<unsigned char>(entity.character)] = entity.text;
  }
  return table;
}
constexpr std::array<std::string_view, 256> kEscapes = makeEscapeTable();

// Writes the numeric reference that gives a byte: "&#", its decimal value and ";".
template <class Sink>
void writeReference(Sink& out, unsigned char byte) {
  char text[6] = {'&', '#'};
  size_t length = 2;
  if (byte >= 100) {
    text[length++] = static_cast<char>('0' + byte / 100);
  }
  if (byte >= 10) {
    text[length++] = static_cast<char>('0' + byte / 10 % 10);
  }
  text[length++] = static_cast<char>('0' + byte % 10);
  text[length++] = ';';
  out.write(text, length);
}

template <class Sink>
void writeReferences(Sink& out, char const* from, char const* to) {
  for (char const* p = from; p < to; ++p) {
    writeReference(out, static_cast<unsigned char>(*p));
  }
}

// Length of the well-formed UTF-8 sequence that starts at the byte p points to (one
// of 0x80 and above); 0 when it starts none: a continuation byte, a byte that never
// leads, or a lead byte whose sequence is cut short, overlong, a surrogate or beyond
// U+10FFFF. Reads no further than the first byte that continues no sequence.
size_t validSequenceLength(char const* p) {
  auto lead = static_cast<unsigned char>(*p);
  size_t length = XML_utf8ByteTable[lead];
  if (length < 2) {
    return 0;
  }
  unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  auto second = static_cast<unsigned char>(p[1]);
  if (second < low || second > high) {
    return 0;
  }
  for (size_t k = 2; k < length; ++k) {
    if (!isContinuation(p[k])) {
      return 0;
    }
  }
  return length;
}

// Writes the bytes from text to end with the five special characters as entities and
// each byte that starts no well-formed UTF-8 sequence as a numeric reference, which
// the parser reads back as that byte; well-formed sequences are copied whole.
template <class Sink>
void toXMLString(Sink& out, char const* text, char const* end) {
  char const* run = text;
  for (char const* p = text; p < end;) {
    auto byte = static_cast<unsigned char>(*p);
    std::string_view entity = kEscapes[byte];
    size_t length = byte < 0x80 ? 1 : validSequenceLength(p);
    if (entity.empty() && length > 0) {
      p += length;
      continue;
    }
    out.write(run, static_cast<size_t>(p - run));
    if (entity.empty()) {
      writeReference(out, byte);
    } else {
      out.write(entity);
    }
    run = ++p;
  }
  out.write(run, static_cast<size_t>(end - run));
}

// A text as its leading whitespace, its body and its trailing whitespace.
struct TextParts {
  char const* body;
  char const* trailing;
  char const* end;
};

TextParts splitWhitespace(char const* text) {
  char const* body = text;
  while (isWhitespace(*body)) {
    ++body;
  }
  char const* end = body + std::strlen(body);
  char const* trailing = end;
  while (trailing > body && isWhitespace(trailing[-1])) {
    --trailing;
  }
  return {body, trailing, end};
}

template <class Sink>
void writeRaw(Sink& out, char const* text) {
  if (text) {
    out.write(text, std::strlen(text));
  }
}

// Serialises an element and everything below it, depth first without recursion.
// formatted indents with tabs by depth and puts tags, texts and clear sections on
// lines of their own.
// Texts written one after another read back as one text (a declaration has no end
// tag, so its last text meets the text that follows it), so they are written as one:
// on one line, and with whitespace as references only at the ends of the whole run,
// as the parser drops the whitespace at both ends of a text.
template <class Sink>
class CreateXMLStringR {
 public:
  CreateXMLStringR(Sink& out, bool formatted) : m_out(out), m_formatted(formatted) {}

  void write(XMLNodeDataTag const* root) {
    enter(root, 0);
    while (!m_open.empty()) {
      OpenElement& open = m_open.back();
      if (open.next == open.node->pOrder.size()) {
        close(open);
        m_open.pop_back();
        continue;
      }
      XMLNodeDataTag const& node = *open.node;
      int depth = open.depth;
      int entry = node.pOrder[open.next++];
      size_t index = static_cast<size_t>(entry >> 2);
      switch (entry & 3) {
        case eNodeChild:
          enter(node.pChild[index], node.hasName() && !node.isDeclaration ? depth + 1 : depth);
          break;
        case eNodeText:
          writeText(node.pText[index], depth);
          break;
        case eNodeClear:
          writeClear(node.pClear[index], depth);
          break;
        default:
          break;
      }
    }
    endTextRun();
  }

 private:
  struct OpenElement {
    XMLNodeDataTag const* node;
    size_t next;
    int depth;
    size_t declarationsBefore;  // declarations the reader held open when it began
  };

  void enter(XMLNodeDataTag const* node, int depth) {
    writeStartTag(*node, depth);
    m_open.push_back({node, 0, depth, m_openDeclarations.size()});
    if (node->hasName() && node->isDeclaration) {
      m_openDeclarations.push_back(node->lpszName);
    }
  }

  // A declaration written without end tag stays open to the reader up to an end tag
  // of its name, so an element's end tag would close a declaration of the same name
  // inside it instead: one end tag more per such declaration comes first.
  void close(OpenElement const& open) {
    XMLNodeDataTag const& node = *open.node;
    if (node.isDeclaration) {
      return;
    }
    if (node.hasName() && node.hasContentBesidesAttributes()) {
      auto first = m_openDeclarations.begin() + static_cast<std::ptrdiff_t>(open.declarationsBefore);
      auto sameName = std::count_if(first, m_openDeclarations.end(),
                                    [&](char const* name) { return namesEqual(name, node.lpszName); });
      for (; sameName >= 0; --sameName) {
        writeEndTag(node.lpszName, open.depth);
      }
    }
    m_openDeclarations.resize(open.declarationsBefore);
  }

  void endLine() {
    if (m_formatted) {
      m_out.put('\n');
    }
  }

  void indent(int depth) {
    if (m_formatted) {
      m_out.tabs(static_cast<size_t>(depth));
    }
  }

  // Ends the run of texts written last, before markup or at the end.
  void endTextRun() {
    if (m_textRunOpen) {
      writeReferences(m_out, m_pendingSpace.data(), m_pendingSpace.data() + m_pendingSpace.size());
      m_pendingSpace.clear();
      endLine();
      m_textRunOpen = false;
    }
  }

  void writeStartTag(XMLNodeDataTag const& node, int depth) {
    if (!node.hasName()) {
      return;
    }
    endTextRun();
    indent(depth);
    m_out.put('<');
    if (node.isDeclaration) {
      m_out.put('?');
    }
    writeRaw(m_out, node.lpszName);
    for (XMLAttribute const& attribute : node.pAttribute) {
      if (!attribute.lpszName || !*attribute.lpszName) {
        continue;
      }
      m_out.put(' ');
      writeRaw(m_out, attribute.lpszName);
      if (attribute.lpszValue) {
        m_out.write("=\"");
        toXMLString(m_out, attribute.lpszValue, attribute.lpszValue + std::strlen(attribute.lpszValue));
        m_out.put('"');
      }
    }
    m_out.write(node.isDeclaration ? "?>" : node.hasContentBesidesAttributes() ? ">" : "/>");
    endLine();
  }

  void writeEndTag(char const* name, int depth) {
    endTextRun();
    indent(depth);
    m_out.write("</");
    writeRaw(m_out, name);
    m_out.put('>');
    endLine();
  }

  // An empty text writes nothing, so it does not come back when the text is read;
  // its element still gets start and end tags. The whitespace a text ends with waits
  // for what follows: within a run of texts it is written as it is.
  void writeText(char const* text, int depth) {
    if (!*text) {
      return;
    }
    auto [body, trailing, end] = splitWhitespace(text);
    if (!m_textRunOpen) {
      indent(depth + 1);
      writeReferences(m_out, text, body);
      m_textRunOpen = true;
    } else if (body == end) {
      m_pendingSpace.append(text, end);
      return;
    } else {
      m_out.write(m_pendingSpace);
      m_out.write(text, static_cast<size_t>(body - text));
    }
    toXMLString(m_out, body, trailing);
    m_pendingSpace.assign(trailing, end);
  }

  void writeClear(XMLClear const& section, int depth) {
    endTextRun();
    indent(depth + 1);
    writeRaw(m_out, section.lpszOpenTag);
    writeRaw(m_out, section.lpszValue);
    writeRaw(m_out, section.lpszCloseTag);
    endLine();
  }

  Sink& m_out;
  bool m_formatted;
  bool m_textRunOpen = false;  // a run of texts was begun and not ended yet
  std::string m_pendingSpace;  // the whitespace the run ends with so far, not written yet
  std::vector<OpenElement> m_open;
  std::vector<char const*> m_openDeclarations;  // names, outermost first
};

}  // namespace

char* XMLNode::createXMLString(int format, int* size) const noexcept {
  if (size) {
    *size = 0;
  }
  if (!d) {
    return nullptr;
  }
  LengthCounter counter;
  CreateXMLStringR<LengthCounter>(counter, format != 0).write(d);
  if (counter.length() > static_cast<size_t>(INT_MAX)) {
    return nullptr;
  }
  char* text = static_cast<char*>(std::malloc(counter.length() + 1));
  if (!text) {
    return nullptr;
  }
  BlockWriter writer(text);
  CreateXMLStringR<BlockWriter>(writer, format != 0).write(d);
  text[counter.length()] = 0;
  if (size) {
    *size = static_cast<int>(counter.length());
  }
  return text;
}
