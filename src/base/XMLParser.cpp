#include "XMLDocument.h"

#include <bit>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "XMLCharacters.h"
#include "XMLNodeRecord.h"
#include "XMLParseContents.h"
#include "XMLReferences.h"

// The parser: a single pass over a small tokenizer. Everything it needs while it
// reads lives in its own state, so parses do not touch each other.

using namespace XMLModel;

namespace {

// Kinds of verbatim section, tried in this order; the opening text compares without
// case, the closing text is searched exactly.
constexpr ClearTag _XMLClearTags[] = {
    {"<![CDATA[", "]]>"}, {"<PRE>", "</PRE>"}, {"<Script>", "</Script>"}, {"<!--", "-->"}, {"<!DOCTYPE", ">"},
};

// For each byte, the kinds of verbatim section whose opening text has it after the
// '<', in either case: bit k for the kind at index k.
constexpr std::array<unsigned char, 256> makeClearKindsBySecondByte() {
  std::array<unsigned char, 256> kinds{};
  for (size_t k = 0; k < std::size(_XMLClearTags); ++k) {
    unsigned char lower = foldCase(_XMLClearTags[k].open[1]);
    kinds[lower] |= static_cast<unsigned char>(1 << k);
    kinds[lower >= 'a' && lower <= 'z' ? lower - ('a' - 'A') : lower] |= static_cast<unsigned char>(1 << k);
  }
  return kinds;
}
constexpr std::array<unsigned char, 256> kClearKindsBySecondByte = makeClearKindsBySecondByte();

enum XMLTokenTypeTag {
  eTokenText = 0,
  eTokenQuotedText = 1,
  eTokenTagOpen = 2,
  eTokenEndTagOpen = 3,
  eTokenTagClose = 4,
  eTokenEquals = 5,
  eTokenDeclarationOpen = 6,
  eTokenShortClose = 7,
  eTokenClearOpen = 8,
  eTokenEnd = 9,
};

struct Token {
  XMLTokenTypeTag type;
  char const* start;
  size_t length;
  ClearTag const* clear;
};

// The state of one parse.
struct XML {
  char const* position;
  char const* warningPosition;
  XMLError error;
  char const* lpEndTag;  // an end tag that closed no element yet
};

// Drops the trailing whitespace of a text that starts with a token.
size_t FindEndOfText(char const* text, size_t length) {
  while (length > 0 && isWhitespace(text[length - 1])) {
    --length;
  }
  return length;
}

// True when text starts with the length bytes of name (ASCII case ignored) followed
// by a character that ends a name; false for no name.
bool myTagCompare(char const* name, size_t length, char const* text) {
  if (!name) {
    return false;
  }
  size_t i = 0;
  while (i < length && name[i] == text[i]) {
    ++i;
  }
  for (; i < length; ++i) {
    if (foldCase(name[i]) != foldCase(text[i])) {
      return false;
    }
  }
  char after = text[length];
  return isWhitespace(after) || after == '/' || after == '<' || after == '=' || after == '>';
}

// The kind of verbatim section whose opening text starts at s, if any.
ClearTag const* findClearOpener(char const* s) {
  for (unsigned kinds = kClearKindsBySecondByte[static_cast<unsigned char>(s[1])]; kinds; kinds &= kinds - 1) {
    ClearTag const& kind = _XMLClearTags[std::countr_zero(kinds)];
    if (startsWithIgnoringCase(s, kind.open)) {
      return &kind;
    }
  }
  return nullptr;
}

std::pair<int, int> CountLinesAndColumns(char const* text, char const* upto) {
  int line = 1;
  int column = 1;
  for (char const* p = text; p < upto; p = nextChar(p)) {
    if (*p == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

class XMLParser {
 public:
  explicit XMLParser(char const* text) : m_state{text, text, eXMLErrorNone, nullptr}, m_end(text + std::strlen(text)) {
    m_frames.reserve(32);
  }

  // Parses the unnamed top node and everything below it; the top node's record, none
  // after an error above 1.
  XMLNodeDataTag* ParseXMLElement();

  XMLError error() const { return m_state.error; }
  // Where line and column of the error are counted to.
  char const* errorPosition() const {
    return m_state.error == eXMLWarningUnmatchedEndTag ? m_state.warningPosition : m_state.position;
  }

 private:
  enum class Mode { AttributeName, AttributeNamed, AttributeValue, Content };

  // One open element; the top node has no name.
  struct Frame {
    OpenContents::Element contents;
    char const* name;  // in the text
    size_t nameLength;
    bool declaration;
    Mode mode;
    Token attributeName;
    char const* pendingText;
  };

  enum class Step { OpenedChild, Closed, Stopped };
  struct Outcome {
    Step step;
    Token child;  // the name of the child opened
    bool declaration;
  };
  static constexpr Outcome kStopped{Step::Stopped, {}, false};

  Token GetNextToken();
  Token readTagOpener(char const* s);
  Token readContentToken(Frame& frame);
  Token readName();
  Token readText(char const* start, char const* from);
  void skipContentText(Frame& frame);
  char const* findClosingQuote(char const* quote) const;

  Outcome readElement(Frame& frame);
  std::optional<Outcome> readContent(Frame& frame, Token const& token);
  std::optional<Outcome> readAttribute(Frame& frame, Token const& token);
  bool readEndTag(Frame const& frame);
  bool skipTagClose();
  bool readTagClose();
  bool skipOwnName(Frame const& frame);
  void addAttribute(Frame& frame, size_t nameLength, size_t value);
  void addBareAttribute(Frame& frame);
  static size_t lengthInTag(Token const& token, bool declaration);
  void openChild(Outcome const& outcome);
  void closeFrame();
  bool closeElements();
  bool storePendingText(Frame& frame, char const* end);
  bool ParseClearTag(Frame& frame, ClearTag const& kind);
  std::optional<size_t> fromXMLString(char const* text, size_t length);

  void fail(XMLError error) { m_state.error = error; }
  void warn() {
    m_state.error = eXMLWarningUnmatchedEndTag;
    m_state.warningPosition = m_state.position;
  }

  XML m_state;
  char const* m_end;  // the terminating zero byte
  std::vector<Frame> m_frames;
  OpenContents m_contents;
  XMLNodeDataTag* m_top = nullptr;
};

Token XMLParser::GetNextToken() {
  char const* s = m_state.position;
  while (byteClass(*s) & kWhitespace) {
    ++s;
  }
  Token token{eTokenEnd, s, 0, nullptr};
  switch (*s) {
    case 0:
      break;
    case '<':
      return readTagOpener(s);
    case '"':
    case '\'':
      if (char const* close = findClosingQuote(s)) {
        token = {eTokenQuotedText, s, static_cast<size_t>(close + 1 - s), nullptr};
        break;
      }
      return readText(s, s + 1);
    case '/':
      if (s[1] != '>') {
        return readText(s, s);
      }
      token = {eTokenShortClose, s, 2, nullptr};
      break;
    case '=':
      token = {eTokenEquals, s, 1, nullptr};
      break;
    case '>':
      token = {eTokenTagClose, s, 1, nullptr};
      break;
    default:
      return readText(s, s);
  }
  m_state.position = s + token.length;
  return token;
}

// The token of the '<' at s: a clear-section opener, "</", "<?" or "<".
Token XMLParser::readTagOpener(char const* s) {
  Token token{eTokenTagOpen, s, 1, nullptr};
  if (ClearTag const* kind = findClearOpener(s)) {
    token = {eTokenClearOpen, s, kind->open.size(), kind};
  } else if (s[1] == '/') {
    token = {eTokenEndTagOpen, s, 2, nullptr};
  } else if (s[1] == '?') {
    token = {eTokenDeclarationOpen, s, 2, nullptr};
  }
  m_state.position = s + token.length;
  return token;
}

// The next token in content: after the texts, only the end or a token that starts
// with '<' is left.
Token XMLParser::readContentToken(Frame& frame) {
  skipContentText(frame);
  char const* s = m_state.position;
  return *s ? readTagOpener(s) : Token{eTokenEnd, s, 0, nullptr};
}

// The token that names a tag: read at once as text when it starts with a byte that
// can only start a text.
Token XMLParser::readName() {
  char const* s = m_state.position;
  return byteClass(*s) == 0 && *s != '"' && *s != '\'' ? readText(s, s) : GetNextToken();
}

// A text token runs up to whitespace (consumed), '<', '=', '>', "/>" or the end.
Token XMLParser::readText(char const* start, char const* from) {
  char const* p = from;
  for (;;) {
    while ((byteClass(*p) & (kEndsText | kLeadByte)) == 0) {
      ++p;
    }
    if (byteClass(*p) & kLeadByte) {
      p = nextChar(p);
    } else if (*p == '/' && p[1] != '>') {
      ++p;
    } else {
      break;
    }
  }
  m_state.position = isWhitespace(*p) ? p + 1 : p;
  return {eTokenText, start, static_cast<size_t>(p - start), nullptr};
}

// In content every token up to the next '<' only extends the pending text, which
// starts with the first of them: steps over them at once, character by character as
// the tokens would, after the whitespace before them.
void XMLParser::skipContentText(Frame& frame) {
  char const* p = m_state.position;
  while (byteClass(*p) & kWhitespace) {
    ++p;
  }
  if (!(byteClass(*p) & kEndsContentText) && !frame.pendingText) {
    frame.pendingText = p;
  }
  for (;;) {
    while ((byteClass(*p) & (kEndsContentText | kLeadByte)) == 0) {
      ++p;
    }
    if (!(byteClass(*p) & kLeadByte)) {
      break;
    }
    p = nextChar(p);
  }
  m_state.position = p;
}

// The matching quote; none when the end of the text or a '<' comes first.
char const* XMLParser::findClosingQuote(char const* quote) const {
  for (char const* p = quote + 1;;) {
    if (*p == *quote) {
      return p;
    }
    unsigned char kind = byteClass(*p);
    if (kind & kEndsContentText) {
      return nullptr;
    }
    p = kind & kLeadByte ? nextChar(p) : p + 1;
  }
}

XMLNodeDataTag* XMLParser::ParseXMLElement() {
  m_frames.push_back({m_contents.open(), nullptr, 0, false, Mode::Content, {}, nullptr});
  for (;;) {
    Outcome outcome = readElement(m_frames.back());
    if (outcome.step == Step::Stopped) {
      break;
    }
    if (outcome.step == Step::OpenedChild) {
      openChild(outcome);
    } else if (!closeElements()) {
      break;
    }
  }
  if (m_state.error > eXMLWarningUnmatchedEndTag) {
    XMLNodeDataTag::release(std::exchange(m_top, nullptr));
    return nullptr;
  }
  while (!m_frames.empty()) {
    closeFrame();
  }
  return std::exchange(m_top, nullptr);
}

// The child's entry in the order of contents, then its frame; its name leads the
// texts of its block.
void XMLParser::openChild(Outcome const& outcome) {
  m_contents.addChild(m_frames.back().contents);
  OpenContents::Element contents = m_contents.open();
  m_contents.copy(outcome.child.start, outcome.child.length);
  m_frames.push_back(
      {contents, outcome.child.start, outcome.child.length, outcome.declaration, Mode::AttributeName, {}, nullptr});
  if (skipTagClose()) {
    m_frames.back().mode = Mode::Content;
  }
}

// Gives the innermost element its record, held by its parent or, for the top node,
// by the parse.
// Every closed element, also one closed by the end of the text or by an enclosing end tag,
// keeps arrays of exactly its counts: room left for growth would multiply the memory of a text
// of many unclosed elements.
void XMLParser::closeFrame() {
  Frame const& frame = m_frames.back();
  XMLNodeDataTag* record = m_contents.close(frame.contents, frame.name != nullptr, frame.declaration);
  m_frames.pop_back();
  if (m_frames.empty()) {
    m_top = record;
  }
}

// Closes the element whose end was read, and the enclosing elements that a pending
// end tag closes too. False when nothing more is to be read.
bool XMLParser::closeElements() {
  closeFrame();
  while (!m_frames.empty() && m_state.lpEndTag) {
    Frame const& frame = m_frames.back();
    if (!frame.name) {
      fail(eXMLErrorUnmatchedEndTag);
      return false;
    }
    if (myTagCompare(frame.name, frame.nameLength, m_state.lpEndTag)) {
      m_state.lpEndTag = nullptr;
    }
    closeFrame();
  }
  return !m_frames.empty();
}

XMLParser::Outcome XMLParser::readElement(Frame& frame) {
  for (;;) {
    Token token = frame.mode == Mode::Content ? readContentToken(frame) : GetNextToken();
    if (token.type == eTokenEnd) {
      // A declaration holds everything up to the end of the text, its last text too, as
      // it is written with no end tag. Every element but the top node has a parent.
      if (frame.declaration) {
        storePendingText(frame, token.start);
      } else if (frame.name) {
        warn();
      }
      return kStopped;
    }
    std::optional<Outcome> outcome =
        frame.mode == Mode::Content ? readContent(frame, token) : readAttribute(frame, token);
    if (outcome) {
      return *outcome;
    }
  }
}

std::optional<XMLParser::Outcome> XMLParser::readContent(Frame& frame, Token const& token) {
  // An end tag at the top level ends the parse as the end of the text does, and the
  // text before it goes as a text before the end does.
  if (token.type == eTokenEndTagOpen && !frame.name) {
    frame.pendingText = nullptr;
  }
  if (!storePendingText(frame, token.start)) {
    return kStopped;
  }
  switch (token.type) {
    case eTokenTagOpen:
    case eTokenDeclarationOpen: {
      bool declaration = token.type == eTokenDeclarationOpen;
      Token name = readName();
      if (name.type == eTokenText) {
        name.length = lengthInTag(name, declaration);
      }
      if (name.type != eTokenText || name.length == 0) {
        fail(eXMLErrorMissingStartTagName);
        return kStopped;
      }
      return Outcome{Step::OpenedChild, name, declaration};
    }
    case eTokenEndTagOpen:
      if (!readEndTag(frame)) {
        fail(eXMLErrorMissingEndTagName);
        return kStopped;
      }
      return Outcome{Step::Closed, {}, false};
    default:  // at a '<' the only other token opens a clear section
      if (!ParseClearTag(frame, *token.clear)) {
        return kStopped;
      }
      return std::nullopt;
  }
}

// Reads the name and the closing '>' of an end tag; false when they are not there. A
// name that does not close the element becomes the pending end tag.
bool XMLParser::readEndTag(Frame const& frame) {
  if (skipOwnName(frame)) {
    return readTagClose();
  }
  Token name = readName();
  if (name.type != eTokenText || !readTagClose()) {
    return false;
  }
  if (!myTagCompare(frame.name, frame.nameLength, name.start)) {
    warn();
    m_state.lpEndTag = name.start;
  }
  return true;
}

// Steps over a '>' right at the reading position, as its token would.
bool XMLParser::skipTagClose() {
  if (*m_state.position != '>') {
    return false;
  }
  ++m_state.position;
  return true;
}

// Reads the next token; true when it is a '>'.
bool XMLParser::readTagClose() { return skipTagClose() || GetNextToken().type == eTokenTagClose; }

// The common end tag: the element's own name, written with the same bytes, ends
// where a text token would end. Its bytes then step like the name did, so the token
// is the name and closes the element. Steps over it as the tokenizer would; false,
// without moving, for any other text. Names whose bytes may read differently here
// are left to the tokenizer: a leading quote (it may be closed further on now) and
// a trailing '/' (it ends the token when '>' follows).
bool XMLParser::skipOwnName(Frame const& frame) {
  if (!frame.name || *frame.name == '"' || *frame.name == '\'' || frame.name[frame.nameLength - 1] == '/') {
    return false;
  }
  char const* p = m_state.position;
  size_t length = frame.nameLength;
  if (length > static_cast<size_t>(m_end - p) || std::memcmp(p, frame.name, length) != 0) {
    return false;
  }
  char after = p[length];
  if (!(byteClass(after) & kEndsText) || (after == '/' && p[length + 1] != '>')) {
    return false;
  }
  m_state.position = isWhitespace(after) ? p + length + 1 : p + length;
  return true;
}

std::optional<XMLParser::Outcome> XMLParser::readAttribute(Frame& frame, Token const& token) {
  switch (frame.mode) {
    case Mode::AttributeName:
      if (token.type == eTokenText) {
        frame.attributeName = token;
        frame.mode = Mode::AttributeNamed;
        return std::nullopt;
      }
      break;
    case Mode::AttributeNamed:
      if (token.type == eTokenText) {
        addAttribute(frame, frame.attributeName.length, OpenContents::kNoValue);
        frame.attributeName = token;
        return std::nullopt;
      }
      if (token.type == eTokenEquals) {
        frame.mode = Mode::AttributeValue;
        return std::nullopt;
      }
      if (token.type == eTokenTagClose || token.type == eTokenShortClose) {
        addBareAttribute(frame);
      }
      break;
    case Mode::AttributeValue: {
      if (token.type != eTokenText && token.type != eTokenQuotedText) {
        fail(eXMLErrorUnexpectedToken);
        return kStopped;
      }
      char const* value = token.start;
      size_t length = lengthInTag(token, frame.declaration);
      if (token.type == eTokenQuotedText) {
        ++value;
        length -= 2;
      }
      std::optional<size_t> decoded = fromXMLString(value, length);
      if (!decoded) {
        return kStopped;
      }
      addAttribute(frame, frame.attributeName.length, *decoded);
      frame.mode = Mode::AttributeName;
      return std::nullopt;
    }
    case Mode::Content:
      break;
  }
  if (token.type == eTokenTagClose) {
    frame.mode = Mode::Content;
    return std::nullopt;
  }
  if (token.type == eTokenShortClose) {
    return Outcome{Step::Closed, {}, false};
  }
  fail(eXMLErrorUnexpectedToken);
  return kStopped;
}

// The length of a token of a start tag less the closing '?' of a declaration written
// against it, as in "<?name?>" or "<?name value?>".
size_t XMLParser::lengthInTag(Token const& token, bool declaration) {
  return declaration && token.start[token.length - 1] == '?' ? token.length - 1 : token.length;
}

// An attribute named by the first nameLength bytes of the name read last.
void XMLParser::addAttribute(Frame& frame, size_t nameLength, size_t value) {
  m_contents.addAttribute(frame.contents, m_contents.copy(frame.attributeName.start, nameLength), value);
}

// The name read last before the end of a start tag, as an attribute without value.
void XMLParser::addBareAttribute(Frame& frame) {
  size_t length = lengthInTag(frame.attributeName, frame.declaration);
  if (length > 0) {
    addAttribute(frame, length, OpenContents::kNoValue);
  }
}

// Adds the text read since the last tag, up to end, decoded. A text that decodes to
// nothing (its first reference gives a zero byte) is not kept: written, it would be
// nothing. False when its entities do not decode.
bool XMLParser::storePendingText(Frame& frame, char const* end) {
  char const* start = std::exchange(frame.pendingText, nullptr);
  if (!start) {
    return true;
  }
  size_t length = FindEndOfText(start, static_cast<size_t>(end - start));
  std::optional<size_t> text = fromXMLString(start, length);
  if (!text) {
    return false;
  }
  ByteStack& bytes = m_contents.bytes();
  if (bytes.data()[*text] == 0) {
    bytes.shrink(*text);
  } else {
    m_contents.addText(frame.contents, *text);
  }
  return true;
}

bool XMLParser::ParseClearTag(Frame& frame, ClearTag const& kind) {
  char const* close = std::strstr(m_state.position, kind.close.data());
  if (!close) {
    fail(eXMLErrorUnmatchedClearTagEnd);
    return false;
  }
  m_contents.addClear(frame.contents, m_contents.copy(m_state.position, static_cast<size_t>(close - m_state.position)),
                      kind);
  m_state.position = close + kind.close.size();
  return true;
}

// Decodes the entities and numeric references of length bytes into a new text; its
// offset, none (eXMLErrorUnknownCharacterEntity (14)) when an ampersand starts neither.
std::optional<size_t> XMLParser::fromXMLString(char const* text, size_t length) {
  if (!std::memchr(text, '&', length)) {
    return m_contents.copy(text, length);
  }
  ByteStack& bytes = m_contents.bytes();
  size_t offset = bytes.size();
  char* out = bytes.grow(length + 1);
  char* end = decodeReferences(text, length, out);
  if (!end) {
    bytes.shrink(offset);
    fail(eXMLErrorUnknownCharacterEntity);
    return std::nullopt;
  }
  *end = 0;
  bytes.shrink(offset + static_cast<size_t>(end + 1 - out));
  return offset;
}

// Reports an error that has no position (line and column 0).
void report(XMLResults* results, XMLError error) {
  if (results) {
    *results = {error, 0, 0};
  }
}

// Reports the outcome of a parse; line and column only for an error.
void report(XMLResults* results, XMLParser const& parser, char const* text) {
  if (!results) {
    return;
  }
  results->error = parser.error();
  if (parser.error() != eXMLErrorNone) {
    std::tie(results->nLine, results->nColumn) = CountLinesAndColumns(text, parser.errorPosition());
  }
}

// The element named tag: the node itself, or the first child of that name, looking
// into each declaration met on the way.
XMLNode findTag(XMLNode const& node, char const* tag) {
  if (namesEqual(node.getName(), tag)) {
    return node;
  }
  XMLNode searched = node;
  for (int i = 0; i < searched.nChildNode();) {
    XMLNode child = searched.getChildNode(i);
    if (namesEqual(child.getName(), tag)) {
      return child;
    }
    if (child.isDeclaration()) {
      searched = child;
      i = 0;
    } else {
      ++i;
    }
  }
  return {};
}

}  // namespace

XMLNode XMLNode::parseString(char const* text, char const* tag, XMLResults* results) noexcept {
  if (!text) {
    report(results, eXMLErrorNoElements);
    return {};
  }
  XMLParser parser(text);
  XMLNode top = adopt(parser.ParseXMLElement());
  XMLError error = parser.error();
  if (error > eXMLWarningUnmatchedEndTag) {
    report(results, parser, text);
    return {};
  }
  XMLNode result = top.nChildNode() == 1 && top.nElement() == 1 ? top.getChildNode(0) : top;
  top = XMLNode();
  if (tag && *tag) {
    result = findTag(result, tag);
    if (result.isEmpty()) {
      report(results, eXMLErrorFirstTagNotFound);
      return {};
    }
  }
  report(results, parser, text);
  return result;
}

char const* XMLNode::getError(XMLError error) noexcept {
  static constexpr char const* kMessages[] = {
      "No error",
      "Warning: Unmatched end tag",
      "Error: No XML data",
      "Error: First token not start tag",
      "Error: Missing start tag name",
      "Error: Missing end tag name",
      "Error: Unmatched quote",
      "Error: Unmatched end tag",
      "Error: Unmatched clear tag end",
      "Error: Unexpected token found",
      "Error: Invalid tag found",
      "Error: No elements found",
      "Error: File not found",
      "Error: First Tag not found",
      "Error: Unknown character entity",
      "Error: unable to convert between UNICODE and MultiByte chars",
      "Error: unable to open file for writing",
      "Error: cannot write into file",
      "Warning: Base64-string length is not a multiple of 4",
      "Error: Base64-string contains an illegal character",
      "Warning: Base64-string is truncated",
      "Error: Base64 decode output buffer is too small",
  };
  int code = static_cast<int>(error);
  return code >= 0 && code < static_cast<int>(std::size(kMessages)) ? kMessages[code] : "Unknown";
}
