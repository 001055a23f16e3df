#include "XMLDocument.h"

#include "XMLBlockCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wchar.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------
// Characters, texts and growth
// ---------------------------------------------------------------------------

namespace {

// Set while a parse runs: the arrays of every record then grow in blocks and are
// trimmed when their element closes, instead of growing one entry at a time.
constinit bool memoryIncrease = false;

constexpr size_t kContentGrowth = 50;
constexpr size_t kOrderGrowth = 150;

// Length of the character that starts with a byte. Only the lead byte is looked
// at; the zero byte has length 0, so the end of a text is never stepped over.
constexpr std::array<unsigned char, 256> makeUtf8ByteTable() {
  std::array<unsigned char, 256> table{};
  for (int byte = 1; byte < 256; ++byte) {
    table[byte] = byte >= 0xC2 && byte <= 0xDF   ? 2
                  : byte >= 0xE0 && byte <= 0xEF ? 3
                  : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                 : 1;
  }
  return table;
}
constexpr std::array<unsigned char, 256> XML_utf8ByteTable = makeUtf8ByteTable();
constexpr unsigned char const* XML_ByteTable = XML_utf8ByteTable.data();

// The character after the one at p; a sequence cut short by the end of the text ends
// at its terminating zero byte.
inline char const* nextChar(char const* p) {
  unsigned length = XML_ByteTable[static_cast<unsigned char>(*p)];
  for (unsigned k = 1; k < length; ++k) {
    if (p[k] == 0) {
      return p + k;
    }
  }
  return p + length;
}

constexpr bool isWhitespace(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

// Byte classes of the tokenizer: whitespace, the bytes that may end a text token (the
// zero byte, whitespace, '<', '=', '>' and '/' when '>' follows), the bytes that end
// a text in content (the zero byte and '<'), the lead bytes of multi-byte characters
// and the bytes that stop the copy of plain characters in entity decoding (the zero
// byte and the ampersand).
enum ByteClass : unsigned char {
  kWhitespace = 1,
  kEndsText = 2,
  kEndsContentText = 4,
  kLeadByte = 8,
  kEndsPlainRun = 16,
};

constexpr std::array<unsigned char, 256> makeByteClasses() {
  std::array<unsigned char, 256> classes{};
  for (int byte = 0; byte < 256; ++byte) {
    if (isWhitespace(static_cast<char>(byte))) {
      classes[byte] = kWhitespace | kEndsText;
    } else if (byte == 0) {
      classes[byte] = kEndsText | kEndsContentText | kEndsPlainRun;
    } else if (byte == '<') {
      classes[byte] = kEndsText | kEndsContentText;
    } else if (byte == '=' || byte == '>' || byte == '/') {
      classes[byte] = kEndsText;
    } else if (XML_utf8ByteTable[byte] > 1) {
      classes[byte] = kLeadByte;
    } else if (byte == '&') {
      classes[byte] = kEndsPlainRun;
    }
  }
  return classes;
}
constexpr std::array<unsigned char, 256> kByteClasses = makeByteClasses();

inline unsigned char byteClass(char c) { return kByteClasses[static_cast<unsigned char>(c)]; }

constexpr std::array<unsigned char, 256> makeFoldTable() {
  std::array<unsigned char, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    table[byte] = static_cast<unsigned char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
  }
  return table;
}
constexpr std::array<unsigned char, 256> kFoldTable = makeFoldTable();

// The byte with ASCII capitals made small.
constexpr unsigned char foldCase(char c) { return kFoldTable[static_cast<unsigned char>(c)]; }

// True when text begins with prefix, ASCII letters compared without case. Stops at
// the first difference, so text may be shorter than prefix.
bool startsWithIgnoringCase(char const* text, std::string_view prefix) {
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (foldCase(text[i]) != foldCase(prefix[i])) {
      return false;
    }
  }
  return true;
}

// Name comparison of the model: full, ASCII letters without case; none matches nothing.
bool namesEqual(char const* stored, char const* name) {
  if (!stored || !name) {
    return false;
  }
  while (*stored && (*stored == *name || foldCase(*stored) == foldCase(*name))) {
    ++stored;
    ++name;
  }
  return *stored == *name;
}

// A malloc block; out of memory ends the process.
void* allocateBlock(size_t bytes) {
  void* block = std::malloc(bytes);
  if (!block) {
    std::abort();
  }
  return block;
}

// A malloc copy of a text and its terminating zero; none for none.
char* copyText(char const* text) {
  if (!text) {
    return nullptr;
  }
  size_t bytes = std::strlen(text) + 1;
  return static_cast<char*>(std::memcpy(allocateBlock(bytes), text, bytes));
}

struct FreeText {
  void operator()(char* text) const { std::free(text); }
};
using OwnedText = std::unique_ptr<char, FreeText>;

// An array of trivially copyable entries, grown under the mode in force (see
// memoryIncrease). Its storage is a malloc block of its own, or borrowed from the
// block of the record that holds it (a parsed element): borrowed storage is never
// freed here, and the first growth moves the entries to a block of their own.
template <class T>
class Block {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  Block() = default;
  Block(Block const&) = delete;
  Block& operator=(Block const&) = delete;
  ~Block() { release(); }

  size_t size() const { return m_count; }
  bool empty() const { return m_count == 0; }
  size_t capacity() const { return m_capacity; }
  T* begin() { return m_entries; }
  T* end() { return m_entries + m_count; }
  T const* begin() const { return m_entries; }
  T const* end() const { return m_entries + m_count; }
  T& operator[](size_t i) { return m_entries[i]; }
  T const& operator[](size_t i) const { return m_entries[i]; }

  // Index of the appended entry.
  size_t append(T entry, size_t growth) {
    if (!memoryIncrease) {
      resize(m_count + 1);
    } else if (m_count == m_capacity) {
      resize(m_count + growth);
    }
    m_entries[m_count++] = entry;
    if (memoryIncrease && m_count % growth == 0) {
      resize(m_count + growth);
    }
    return m_count - 1;
  }

  void erase(T* entry) {
    std::copy(entry + 1, end(), entry);
    --m_count;
  }

  // Takes count entries already in storage that has room for capacity entries and
  // belongs to the record's block. The array must be empty and without storage.
  void borrow(T* storage, size_t count, size_t capacity) {
    if (capacity) {
      m_entries = storage;
      m_count = static_cast<unsigned>(count);
      m_capacity = static_cast<unsigned>(capacity);
      m_borrowed = true;
    }
  }

  void release() {
    if (m_entries && !m_borrowed) {
      XMLBlockCache::release(m_entries, m_capacity * sizeof(T));
    }
    m_entries = nullptr;
    m_count = 0;
    m_capacity = 0;
    m_borrowed = false;
  }

 private:
  void resize(size_t capacity) {
    if (capacity == 0) {
      release();
      return;
    }
    void* resized = m_borrowed ? XMLBlockCache::allocate(capacity * sizeof(T))
                               : XMLBlockCache::resize(m_entries, m_capacity * sizeof(T), capacity * sizeof(T));
    if (m_borrowed) {
      std::copy(begin(), end(), static_cast<T*>(resized));
      m_borrowed = false;
    }
    m_entries = static_cast<T*>(resized);
    m_capacity = static_cast<unsigned>(capacity);
  }

  T* m_entries = nullptr;
  unsigned m_count = 0;
  unsigned m_capacity : 31 = 0;
  bool m_borrowed : 1 = false;
};

}  // namespace

// ---------------------------------------------------------------------------
// The element record
// ---------------------------------------------------------------------------

// One element, shared by all handles to it, in one heap block with its name. A parsed
// element's block also holds its arrays and its texts (see Block); the texts added
// later have blocks of their own. Each child entry holds one reference to its child.
// The counts of children, texts, clear sections and attributes are the sizes of
// their arrays; the order of contents holds kind + 4 * index for every content in
// the order of addition.
struct XMLNode::XMLNodeDataTag {
  char* lpszName;
  unsigned char isDeclaration;
  XMLNodeDataTag* pParent;
  Block<XMLNodeDataTag*> pChild;
  Block<char*> pText;
  Block<XMLClear> pClear;
  Block<XMLAttribute> pAttribute;
  Block<int> pOrder;
  int ref_count = 1;
  bool hasOwnTexts = false;  // some texts are malloc blocks of their own
  char const* blockEnd;      // end of the record's heap block

  XMLNodeDataTag(XMLNodeDataTag const&) = delete;
  XMLNodeDataTag& operator=(XMLNodeDataTag const&) = delete;

  // A new record whose block has room for extra bytes after the record (see room()).
  static XMLNodeDataTag* createWithRoom(size_t extra, bool declaration) {
    size_t bytes = sizeof(XMLNodeDataTag) + extra;
    void* block = XMLBlockCache::allocate(bytes);
    return new (block) XMLNodeDataTag(declaration, static_cast<char const*>(block) + bytes);
  }

  // A new record holding a copy of length bytes of name (none when name is none).
  static XMLNodeDataTag* create(char const* name, size_t length, bool declaration, XMLNodeDataTag* parent) {
    XMLNodeDataTag* record = createWithRoom(name ? length + 1 : 0, declaration);
    record->pParent = parent;
    if (name) {
      record->lpszName = record->room();
      std::memcpy(record->lpszName, name, length);
      record->lpszName[length] = 0;
    }
    return record;
  }

  // The bytes of the block after the record.
  char* room() { return reinterpret_cast<char*>(this + 1); }

  int nElement() const { return static_cast<int>(pChild.size() + pText.size() + pClear.size() + pAttribute.size()); }
  bool hasContentBesidesAttributes() const { return !pChild.empty() || !pText.empty() || !pClear.empty(); }
  bool hasName() const { return lpszName && *lpszName; }

  void appendOrder(XMLElementType kind, size_t index) {
    pOrder.append(static_cast<int>(kind + 4 * index), kOrderGrowth);
  }

  // The new child's one reference is held by this array.
  XMLNodeDataTag* appendNewChild(char const* name, size_t length, bool declaration) {
    XMLNodeDataTag* child = create(name, length, declaration, this);
    appendChild(child);
    return child;
  }

  // Takes over one reference of child.
  void appendChild(XMLNodeDataTag* child) { appendOrder(eNodeChild, pChild.append(child, kContentGrowth)); }

  // Takes over a malloc text.
  char const* appendText(char* text) {
    appendOrder(eNodeText, pText.append(text, kContentGrowth));
    hasOwnTexts = true;
    return text;
  }

  // Takes over malloc texts.
  XMLAttribute const* appendAttribute(char* name, char* value) {
    size_t index = pAttribute.append(XMLAttribute{name, value}, kContentGrowth);
    appendOrder(eNodeAttribute, index);
    hasOwnTexts = true;
    return &pAttribute[index];
  }

  // Removes an attached child; the caller takes over the reference this record held
  // for it. The later children move down by one and the order keeps pointing at them.
  void detachChild(XMLNodeDataTag* child) {
    XMLNodeDataTag** found = std::find(pChild.begin(), pChild.end(), child);
    int index = static_cast<int>(found - pChild.begin());
    pChild.erase(found);
    if (pChild.empty()) {
      pChild.release();
    }
    pOrder.erase(std::find(pOrder.begin(), pOrder.end(), eNodeChild + 4 * index));
    for (int& entry : pOrder) {
      if ((entry & 3) == eNodeChild && (entry >> 2) > index) {
        entry -= 4;
      }
    }
    child->pParent = nullptr;
  }

  int findNamedChild(char const* name, int from) const {
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < pChild.size(); ++i) {
      if (namesEqual(pChild[i]->lpszName, name)) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

  bool hasAttribute(char const* name, char const* value) const {
    return std::any_of(pAttribute.begin(), pAttribute.end(), [name, value](XMLAttribute const& attribute) {
      return namesEqual(attribute.lpszName, name) && (!value || namesEqual(attribute.lpszValue, value));
    });
  }

  // Deletes every content and the name.
  void clear() {
    XMLNodeDataTag* doomed = nullptr;
    releaseContents(doomed);
    pChild.release();
    pText.release();
    pClear.release();
    pAttribute.release();
    pOrder.release();
    destroyAll(doomed);
  }

  static void release(XMLNodeDataTag* record) {
    if (record && --record->ref_count == 0) {
      XMLNodeDataTag* doomed = nullptr;
      doom(record, doomed);
      destroyAll(doomed);
    }
  }

 private:
  XMLNodeDataTag(bool declaration, char const* end)
      : lpszName(nullptr), isDeclaration(declaration ? 1 : 0), pParent(nullptr), blockEnd(end) {}
  ~XMLNodeDataTag() = default;

  // Records nobody holds form a list through their (now meaningless) parent field.
  static void doom(XMLNodeDataTag* record, XMLNodeDataTag*& doomed) { record->pParent = std::exchange(doomed, record); }

  // Detaches the children, those nobody else holds going to doomed so that deep trees
  // are destroyed without recursion, and frees the texts and the name; the arrays stay.
  void releaseContents(XMLNodeDataTag*& doomed) {
    for (XMLNodeDataTag* child : pChild) {
      child->pParent = nullptr;
      if (--child->ref_count == 0) {
        doom(child, doomed);
      }
    }
    freeOwnTexts();
  }

  // The arrays go with the record.
  static void destroyAll(XMLNodeDataTag* doomed) {
    while (doomed) {
      XMLNodeDataTag* record = std::exchange(doomed, doomed->pParent);
      record->releaseContents(doomed);
      size_t bytes = static_cast<size_t>(record->blockEnd - reinterpret_cast<char const*>(record));
      record->~XMLNodeDataTag();
      XMLBlockCache::release(record, bytes);
    }
  }

  // Frees a text unless it lies in the record's own block.
  void freeText(char* text) const {
    auto address = reinterpret_cast<std::uintptr_t>(text);
    if (address < reinterpret_cast<std::uintptr_t>(this) || address >= reinterpret_cast<std::uintptr_t>(blockEnd)) {
      std::free(text);
    }
  }

  // Frees the texts, clear values and attributes; the name goes with the record's block.
  void freeOwnTexts() {
    lpszName = nullptr;
    if (!std::exchange(hasOwnTexts, false)) {
      return;
    }
    for (char* text : pText) {
      freeText(text);
    }
    for (XMLClear const& section : pClear) {
      freeText(section.lpszValue);
    }
    for (XMLAttribute const& attribute : pAttribute) {
      freeText(attribute.lpszName);
      freeText(attribute.lpszValue);
    }
  }
};

static_assert(sizeof(Block<int>) == 16, "an array is a pointer and two counts");

// ---------------------------------------------------------------------------
// Handles, building, queries, deletion
// ---------------------------------------------------------------------------

constinit const XMLNode XMLNode::emptyXMLNode{};
constinit const XMLAttribute XMLNode::emptyXMLAttribute{nullptr, nullptr};
constinit const XMLClear XMLNode::emptyXMLClear{nullptr, nullptr, nullptr};

XMLNode::XMLNode(XMLNodeDataTag* record) noexcept : d(record) {
  if (d) {
    ++d->ref_count;
  }
}

XMLNode XMLNode::adopt(XMLNodeDataTag* record) noexcept {
  XMLNode handle;
  handle.d = record;
  return handle;
}

XMLNode::XMLNode(XMLNode const& other) noexcept : XMLNode(other.d) {}

XMLNode::XMLNode(XMLNode&& other) noexcept : d(std::exchange(other.d, nullptr)) {}

XMLNode& XMLNode::operator=(XMLNode const& other) noexcept {
  if (this != &other) {
    XMLNode shared(other);
    std::swap(d, shared.d);
  }
  return *this;
}

XMLNode& XMLNode::operator=(XMLNode&& other) noexcept {
  if (this != &other) {
    XMLNodeDataTag::release(std::exchange(d, std::exchange(other.d, nullptr)));
  }
  return *this;
}

XMLNode::~XMLNode() { XMLNodeDataTag::release(d); }

XMLNode XMLNode::createXMLTopNode(char const* name, int isDeclaration) noexcept {
  return adopt(XMLNodeDataTag::create(name, name ? std::strlen(name) : 0, isDeclaration != 0, nullptr));
}

XMLNode XMLNode::addChild(char const* name, int isDeclaration, int /*position*/) noexcept {
  if (!d || !name) {
    return {};
  }
  return XMLNode(d->appendNewChild(name, std::strlen(name), isDeclaration != 0));
}

XMLNode XMLNode::addChild(XMLNode child, int /*position*/) noexcept {
  if (!child.d || !d) {
    return child;
  }
  for (XMLNodeDataTag const* ancestor = d; ancestor; ancestor = ancestor->pParent) {
    if (ancestor == child.d) {
      return {};
    }
  }
  if (child.d->pParent) {
    child.d->pParent->detachChild(child.d);
  } else {
    ++child.d->ref_count;
  }
  child.d->pParent = d;
  child.d->isDeclaration = 0;
  d->appendChild(child.d);
  return child;
}

XMLAttribute const* XMLNode::addAttribute(char const* name, char const* value) noexcept {
  if (!d || !name) {
    return &emptyXMLAttribute;
  }
  return d->appendAttribute(copyText(name), copyText(value));
}

char const* XMLNode::addText(char const* text, int /*position*/) noexcept {
  if (!d || !text) {
    return nullptr;
  }
  return d->appendText(copyText(text));
}

int XMLNode::nChildNode(char const* name) const noexcept {
  if (!d) {
    return 0;
  }
  return static_cast<int>(std::count_if(d->pChild.begin(), d->pChild.end(), [name](XMLNodeDataTag const* child) {
    return namesEqual(child->lpszName, name);
  }));
}

int XMLNode::nChildNode() const noexcept { return d ? static_cast<int>(d->pChild.size()) : 0; }

XMLNode XMLNode::getChildNode(char const* name, int* iterator) const noexcept {
  int from = iterator ? *iterator : 0;
  if (!d || from < 0) {
    return {};
  }
  int index = d->findNamedChild(name, from);
  if (index < 0) {
    return {};
  }
  if (iterator) {
    *iterator = index + 1;
  }
  return XMLNode(d->pChild[index]);
}

XMLNode XMLNode::getChildNode(char const* name, int index) const noexcept {
  if (!d || index < 0) {
    return {};
  }
  int found = d->findNamedChild(name, 0);
  for (; found >= 0 && index > 0; --index) {
    found = d->findNamedChild(name, found + 1);
  }
  return found >= 0 ? XMLNode(d->pChild[found]) : XMLNode();
}

XMLNode XMLNode::getChildNode(int index) const noexcept {
  if (!d || index < 0 || static_cast<size_t>(index) >= d->pChild.size()) {
    return {};
  }
  return XMLNode(d->pChild[index]);
}

XMLNode XMLNode::getChildNodeWithAttribute(char const* name, char const* attributeName, char const* attributeValue,
                                           int* iterator) const noexcept {
  int from = iterator ? *iterator : 0;
  if (!d || from < 0 || !attributeName) {
    return {};
  }
  int index = d->findNamedChild(name, from);
  while (index >= 0 && !d->pChild[index]->hasAttribute(attributeName, attributeValue)) {
    index = d->findNamedChild(name, index + 1);
  }
  if (index < 0) {
    return {};
  }
  if (iterator) {
    *iterator = index + 1;
  }
  return XMLNode(d->pChild[index]);
}

int XMLNode::nElement() const noexcept { return d ? d->nElement() : 0; }

char const* XMLNode::getName() const noexcept { return d ? d->lpszName : nullptr; }

char const* XMLNode::getText(int i) const noexcept {
  if (!d || i < 0 || static_cast<size_t>(i) >= d->pText.size()) {
    return nullptr;
  }
  return d->pText[i];
}

char XMLNode::isDeclaration() const noexcept { return d ? static_cast<char>(d->isDeclaration) : 0; }

char const* XMLNode::getAttribute(char const* name, int* iterator) const noexcept {
  int from = iterator ? *iterator : 0;
  if (!d || from < 0) {
    return nullptr;
  }
  for (size_t i = static_cast<size_t>(from); i < d->pAttribute.size(); ++i) {
    if (namesEqual(d->pAttribute[i].lpszName, name)) {
      if (iterator) {
        *iterator = static_cast<int>(i + 1);
      }
      return d->pAttribute[i].lpszValue;
    }
  }
  return nullptr;
}

bool XMLNode::isAttributeSet(char const* name) const noexcept {
  return d && std::any_of(d->pAttribute.begin(), d->pAttribute.end(),
                          [name](XMLAttribute const& attribute) { return namesEqual(attribute.lpszName, name); });
}

int XMLNode::nText() const noexcept { return d ? static_cast<int>(d->pText.size()) : 0; }

int XMLNode::nAttribute() const noexcept { return d ? static_cast<int>(d->pAttribute.size()) : 0; }

int XMLNode::nClear() const noexcept { return d ? static_cast<int>(d->pClear.size()) : 0; }

namespace {

template <class T>
T const& entryOrEmpty(Block<T> const& entries, int i, T const& empty) {
  return i >= 0 && static_cast<size_t>(i) < entries.size() ? entries[i] : empty;
}

}  // namespace

XMLAttribute const& XMLNode::getAttribute(int i) const noexcept {
  return d ? entryOrEmpty(d->pAttribute, i, emptyXMLAttribute) : emptyXMLAttribute;
}

XMLClear const& XMLNode::getClear(int i) const noexcept {
  return d ? entryOrEmpty(d->pClear, i, emptyXMLClear) : emptyXMLClear;
}

int XMLNode::capacity(XMLElementType kind) const noexcept {
  if (!d) {
    return 0;
  }
  switch (kind) {
    case eNodeChild:
      return static_cast<int>(d->pChild.capacity());
    case eNodeAttribute:
      return static_cast<int>(d->pAttribute.capacity());
    case eNodeText:
      return static_cast<int>(d->pText.capacity());
    case eNodeClear:
      return static_cast<int>(d->pClear.capacity());
  }
  return 0;
}

int XMLNode::orderCapacity() const noexcept { return d ? static_cast<int>(d->pOrder.capacity()) : 0; }

void XMLNode::deleteNodeContent(char force) noexcept {
  if (!d) {
    return;
  }
  if (force) {
    if (d->pParent) {
      d->pParent->detachChild(d);
      --d->ref_count;  // the parent's reference; this handle still holds one
    }
    d->clear();
  }
  XMLNodeDataTag::release(std::exchange(d, nullptr));
}

// ---------------------------------------------------------------------------
// Parser
// ---------------------------------------------------------------------------

namespace {

using XMLNodeDataTag = XMLNode::XMLNodeDataTag;

struct ClearTag {
  std::string_view open;
  std::string_view close;
};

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

struct Entity {
  std::string_view text;
  char character;
};

constexpr Entity XMLEntities[] = {
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''},
};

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

// A reference within a text being decoded: an entity or a numeric reference.
struct Reference {
  size_t end;      // index after the reference
  size_t digits;   // numeric: index of the first digit, else 0
  int base;        // numeric: 10 or 16, else 0
  char character;  // entity: the character it gives
};

// Reads the reference that starts with the ampersand at text[i]; none when it is
// neither one of the entities nor a numeric reference closed by a semicolon.
std::optional<Reference> readReference(char const* text, size_t i, size_t length) {
  if (length - i >= 3 && text[i + 1] == '#') {
    size_t digits = i + 2;
    int base = 10;
    if (text[digits] == 'x' || text[digits] == 'X') {
      ++digits;
      base = 16;
    }
    for (size_t k = digits; k < length && text[k]; ++k) {
      if (text[k] == ';') {
        return Reference{k + 1, digits, base, 0};
      }
    }
    return std::nullopt;
  }
  for (Entity const& entity : XMLEntities) {
    if (length - i >= entity.text.size() && foldCase(text[i + 1]) == entity.text[1] &&
        startsWithIgnoringCase(text + i, entity.text)) {
      return Reference{i + entity.text.size(), 0, 0, entity.character};
    }
  }
  return std::nullopt;
}

int digitValue(char c, int base) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (base == 16 && foldCase(c) >= 'a' && foldCase(c) <= 'f') {
    return foldCase(c) - 'a' + 10;
  }
  return -1;
}

// The byte a numeric reference gives (its value modulo 256); none for a character
// that is not a digit of its base.
std::optional<char> numericValue(char const* text, Reference const& reference) {
  unsigned value = 0;
  for (size_t k = reference.digits; k + 1 < reference.end; ++k) {
    int digit = digitValue(text[k], reference.base);
    if (digit < 0) {
      return std::nullopt;
    }
    value = (value * reference.base + digit) & 0xFF;
  }
  return static_cast<char>(value);
}

// Steps over the character at text[i] without passing length or a zero byte.
size_t nextIndex(char const* text, size_t i, size_t length) {
  return std::min(static_cast<size_t>(nextChar(text + i) - text), length);
}

// Bytes that grow without being initialised first.
class ByteStack {
 public:
  ByteStack() = default;
  ByteStack(ByteStack const&) = delete;
  ByteStack& operator=(ByteStack const&) = delete;
  ~ByteStack() { std::free(m_data); }

  size_t size() const { return m_size; }
  char const* data() const { return m_data; }

  // The next length bytes, now counted as used.
  char* grow(size_t length) {
    if (length > m_capacity - m_size) {
      reserve(std::max(2 * m_capacity, m_size + length));
    }
    return m_data + std::exchange(m_size, m_size + length);
  }

  void reserve(size_t capacity) {
    m_data = static_cast<char*>(std::realloc(m_data, capacity));
    if (!m_data) {
      std::abort();
    }
    m_capacity = capacity;
  }

  void shrink(size_t size) { m_size = size; }

 private:
  char* m_data = nullptr;
  size_t m_size = 0;
  size_t m_capacity = 0;
};

// The contents of the elements that a parse has open, in the order of addition: the
// contents of the innermost element are on top of the stack, above the entry of
// that element in its parent. Their texts are offsets into a stack of bytes. When
// an element is closed its contents become one heap block that holds its record,
// its arrays and its texts.
class OpenContents {
 public:
  // Where one open element's contents begin, and how many it has of each kind.
  struct Element {
    size_t entries;
    size_t bytes;
    std::array<size_t, 4> counts;  // by XMLElementType
  };

  // Room for the contents of a small document from the start.
  OpenContents() {
    m_entries.reserve(256);
    m_bytes.reserve(4096);
  }
  OpenContents(OpenContents const&) = delete;
  OpenContents& operator=(OpenContents const&) = delete;
  // Releases the elements closed but not yet taken into their parent's record.
  ~OpenContents() {
    for (Entry const& entry : m_entries) {
      if (entry.kind == eNodeChild) {
        XMLNodeDataTag::release(entry.child);
      }
    }
  }

  // An element without contents, opened now.
  Element open() const { return {m_entries.size(), m_bytes.size(), {}}; }

  // A copy of length bytes and a zero byte; its offset.
  size_t copy(char const* text, size_t length) {
    size_t offset = m_bytes.size();
    char* out = m_bytes.grow(length + 1);
    std::memcpy(out, text, length);
    out[length] = 0;
    return offset;
  }

  ByteStack& bytes() { return m_bytes; }

  // The entry of a child opened now; its record comes when it is closed.
  void addChild(Element& element) { add(element, {eNodeChild, 0, {.child = nullptr}}); }
  void addText(Element& element, size_t text) { add(element, {eNodeText, text, {}}); }
  // value kNoValue: an attribute without value.
  void addAttribute(Element& element, size_t name, size_t value) {
    add(element, {eNodeAttribute, name, {.value = value}});
  }
  void addClear(Element& element, size_t value, ClearTag const& kind) {
    add(element, {eNodeClear, value, {.clear = &kind}});
  }

  // The record of the innermost element, whose contents are taken off the stacks;
  // its entry in its parent (if any) holds it. Its arrays have room for exactly their
  // contents.
  XMLNodeDataTag* close(Element const& element, bool named, bool declaration);

  static constexpr size_t kNoValue = SIZE_MAX;

 private:
  struct Entry {
    XMLElementType kind;
    size_t text;  // the text, clear value or attribute name
    union {
      XMLNodeDataTag* child;
      size_t value;  // of an attribute
      ClearTag const* clear;
    };
  };

  void add(Element& element, Entry const& entry) {
    ++element.counts[entry.kind];
    m_entries.push_back(entry);
  }

  std::vector<Entry> m_entries;
  ByteStack m_bytes;
};

XMLNodeDataTag* OpenContents::close(Element const& element, bool named, bool declaration) {
  size_t childRoom = element.counts[eNodeChild];
  size_t textRoom = element.counts[eNodeText];
  size_t clearRoom = element.counts[eNodeClear];
  size_t attributeRoom = element.counts[eNodeAttribute];
  size_t orderRoom = m_entries.size() - element.entries;
  size_t byteCount = m_bytes.size() - element.bytes;
  size_t arrays = childRoom * sizeof(XMLNodeDataTag*) + textRoom * sizeof(char*) + clearRoom * sizeof(XMLClear) +
                  attributeRoom * sizeof(XMLAttribute) + orderRoom * sizeof(int);
  XMLNodeDataTag* record = XMLNodeDataTag::createWithRoom(arrays + byteCount, declaration);
  char* storage = record->room();
  auto children = reinterpret_cast<XMLNodeDataTag**>(storage);
  auto texts = reinterpret_cast<char**>(children + childRoom);
  auto clears = reinterpret_cast<XMLClear*>(texts + textRoom);
  auto attributes = reinterpret_cast<XMLAttribute*>(clears + clearRoom);
  auto order = reinterpret_cast<int*>(attributes + attributeRoom);
  char* chars = storage + arrays;
  if (byteCount) {
    std::memcpy(chars, m_bytes.data() + element.bytes, byteCount);
  }
  m_bytes.shrink(element.bytes);
  auto text = [chars, &element](size_t offset) { return chars + (offset - element.bytes); };

  std::array<size_t, 4> index{};
  int* nextOrder = order;
  for (auto entry = m_entries.begin() + static_cast<std::ptrdiff_t>(element.entries); entry != m_entries.end();
       ++entry) {
    size_t i = index[entry->kind]++;
    *nextOrder++ = static_cast<int>(entry->kind + 4 * i);
    switch (entry->kind) {
      case eNodeChild:
        entry->child->pParent = record;
        children[i] = entry->child;
        break;
      case eNodeText:
        texts[i] = text(entry->text);
        break;
      case eNodeClear:
        clears[i] = {text(entry->text), entry->clear->open.data(), entry->clear->close.data()};
        break;
      case eNodeAttribute:
        attributes[i] = {text(entry->text), entry->value == kNoValue ? nullptr : text(entry->value)};
        break;
    }
  }
  m_entries.resize(element.entries);
  record->pChild.borrow(children, element.counts[eNodeChild], childRoom);
  record->pText.borrow(texts, element.counts[eNodeText], textRoom);
  record->pClear.borrow(clears, element.counts[eNodeClear], clearRoom);
  record->pAttribute.borrow(attributes, element.counts[eNodeAttribute], attributeRoom);
  record->pOrder.borrow(order, static_cast<size_t>(nextOrder - order), orderRoom);
  if (named) {
    record->lpszName = chars;
  }
  if (!m_entries.empty()) {
    m_entries.back().child = record;
  }
  return record;
}

// Copies length bytes of text (up to a zero byte) to out with each reference
// replaced by the byte it gives, never writing more than it reads; the end of the
// copy, none when an ampersand starts neither an entity nor a valid numeric reference.
char* decodeReferences(char const* text, size_t length, char* out) {
  for (size_t i = 0; i < length;) {
    unsigned char kind = byteClass(text[i]);
    if (!(kind & (kEndsPlainRun | kLeadByte))) {
      *out++ = text[i++];
      continue;
    }
    if (kind & kLeadByte) {
      for (size_t next = nextIndex(text, i, length); i < next;) {
        *out++ = text[i++];
      }
      continue;
    }
    if (!text[i]) {
      break;
    }
    std::optional<Reference> reference = readReference(text, i, length);
    std::optional<char> character;
    if (reference) {
      character = reference->base ? numericValue(text, *reference) : reference->character;
    }
    if (!character) {
      return nullptr;
    }
    *out++ = *character;
    i = reference->end;
  }
  return out;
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
  void openChild(Outcome const& outcome);
  void closeFrame();
  bool closeElements();
  bool storePendingText(Frame& frame, char const* end, bool decode);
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
      // Every element but the top node has a parent.
      if (!frame.declaration && frame.name) {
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
  switch (token.type) {
    case eTokenTagOpen:
    case eTokenDeclarationOpen: {
      if (!storePendingText(frame, token.start, true)) {
        return kStopped;
      }
      Token name = readName();
      if (name.type != eTokenText) {
        fail(eXMLErrorMissingStartTagName);
        return kStopped;
      }
      return Outcome{Step::OpenedChild, name, token.type == eTokenDeclarationOpen};
    }
    case eTokenEndTagOpen: {
      if (!storePendingText(frame, token.start, true)) {
        return kStopped;
      }
      if (!readEndTag(frame)) {
        fail(eXMLErrorMissingEndTagName);
        return kStopped;
      }
      return Outcome{Step::Closed, {}, false};
    }
    default:  // at a '<' the only other token opens a clear section
      storePendingText(frame, token.start, false);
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
      size_t length = token.length;
      if (frame.declaration && value[length - 1] == '?') {
        --length;
      }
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

// An attribute named by the first nameLength bytes of the name read last.
void XMLParser::addAttribute(Frame& frame, size_t nameLength, size_t value) {
  m_contents.addAttribute(frame.contents, m_contents.copy(frame.attributeName.start, nameLength), value);
}

// The name read last before the end of a start tag, as an attribute without value; a
// declaration's closing '?' is not part of it.
void XMLParser::addBareAttribute(Frame& frame) {
  size_t length = frame.attributeName.length;
  if (frame.declaration && frame.attributeName.start[length - 1] == '?') {
    --length;
  }
  if (length > 0) {
    addAttribute(frame, length, OpenContents::kNoValue);
  }
}

// Adds the text read since the last tag, up to end: decoded, or verbatim before a
// clear section. False when its entities do not decode.
bool XMLParser::storePendingText(Frame& frame, char const* end, bool decode) {
  char const* start = std::exchange(frame.pendingText, nullptr);
  if (!start) {
    return true;
  }
  size_t length = FindEndOfText(start, static_cast<size_t>(end - start));
  std::optional<size_t> text = decode ? fromXMLString(start, length) : m_contents.copy(start, length);
  if (!text) {
    return false;
  }
  m_contents.addText(frame.contents, *text);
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
// offset, none (error 14) when an ampersand starts neither.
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

// Sets memoryIncrease for the life of a parse.
class ParseGrowth {
 public:
  ParseGrowth() { memoryIncrease = true; }
  ~ParseGrowth() { memoryIncrease = false; }
  ParseGrowth(ParseGrowth const&) = delete;
  ParseGrowth& operator=(ParseGrowth const&) = delete;
};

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

// A file is taken as wide text (32-bit units) when its first units mark it so or
// look like it: a byte-order mark, mostly values below 256, or a zero unit.
bool myIsTextUnicode(char const* bytes, size_t length) {
  if (length < 4 || length % 2 != 0) {
    return false;
  }
  size_t units = std::min<size_t>(length / 4, 256);
  auto unitAt = [bytes](size_t i) {
    std::uint32_t unit;
    std::memcpy(&unit, bytes + 4 * i, 4);
    return unit;
  };
  if (unitAt(0) == 0xFEFF) {
    return true;
  }
  if (unitAt(0) == 0xFFFE) {
    return false;
  }
  size_t small = 0;
  for (size_t i = 0; i < units; ++i) {
    std::uint32_t unit = unitAt(i);
    if (unit == 0) {
      return true;
    }
    small += unit < 256 ? 1 : 0;
  }
  return small > units / 2;
}

// Converts the whole 32-bit units of a wide file (a leading byte-order mark dropped)
// to multibyte text in the current locale; none when a unit does not convert.
std::optional<std::string> myWideCharToMultiByte(char const* bytes, size_t length) {
  static_assert(sizeof(wchar_t) == 4, "wide files hold 32-bit units");
  std::vector<wchar_t> wide(length / 4);
  std::memcpy(wide.data(), bytes, wide.size() * sizeof(wchar_t));
  size_t skip = !wide.empty() && wide[0] == 0xFEFF ? 1 : 0;
  wchar_t const* source = wide.data() + skip;
  size_t units = wide.size() - skip;
  std::mbstate_t state{};
  size_t converted = ::wcsnrtombs(nullptr, &source, units, 0, &state);
  if (converted == static_cast<size_t>(-1)) {
    return std::nullopt;
  }
  std::string text(converted, '\0');
  source = wide.data() + skip;
  state = std::mbstate_t{};
  ::wcsnrtombs(text.data(), &source, units, converted, &state);
  return text;
}

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The whole content of a regular file plus a zero byte; none when it cannot be read.
std::optional<std::string> readWholeFile(char const* path) {
  // Opened without blocking, so that a pipe or device is refused instead of waited for.
  const int descriptor = path ? open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
  struct stat status;
  if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    if (descriptor >= 0) {
      close(descriptor);
    }
    return std::nullopt;
  }
  std::unique_ptr<std::FILE, CloseFile> file(fdopen(descriptor, "rb"));
  if (!file) {
    close(descriptor);
    return std::nullopt;
  }
  std::string content(static_cast<size_t>(status.st_size), '\0');
  if (std::fread(content.data(), 1, content.size(), file.get()) != content.size()) {
    return std::nullopt;
  }
  return content;
}

}  // namespace

XMLNode XMLNode::parseString(char const* text, char const* tag, XMLResults* results) noexcept {
  if (!text) {
    report(results, eXMLErrorNoElements);
    return {};
  }
  XMLParser parser(text);
  XMLNode top;
  {
    ParseGrowth growth;
    top = adopt(parser.ParseXMLElement());
  }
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

XMLNode XMLNode::parseFile(char const* path, char const* tag, XMLResults* results) noexcept {
  if (results) {
    results->nLine = 0;
    results->nColumn = 0;
  }
  std::optional<std::string> content = readWholeFile(path);
  if (!content) {
    report(results, eXMLErrorFileNotFound);
    return {};
  }
  if (content->empty()) {
    report(results, eXMLErrorNoData);
    return {};
  }
  if (myIsTextUnicode(content->data(), content->size())) {
    std::optional<std::string> converted = myWideCharToMultiByte(content->data(), content->size());
    if (!converted) {
      report(results, eXMLErrorCharConversion);
      return {};
    }
    return parseString(converted->c_str(), tag, results);
  }
  std::string_view byteOrderMark = "\xEF\xBB\xBF";
  size_t skip = std::string_view(*content).starts_with(byteOrderMark) ? byteOrderMark.size() : 0;
  return parseString(content->c_str() + skip, tag, results);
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

// ---------------------------------------------------------------------------
// Writer and files
// ---------------------------------------------------------------------------

namespace {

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

// The character after the one at p when written: a lead byte takes along only the
// continuation bytes (0x80 to 0xBF) that follow it, so that a special character after a
// stray lead byte is still escaped.
inline char const* nextWrittenChar(char const* p) {
  char const* end = nextChar(p);
  char const* q = p + 1;
  while (q < end && (static_cast<unsigned char>(*q) & 0xC0) == 0x80) {
    ++q;
  }
  return q;
}

// Writes a text with the five special characters as entities; every other character
// is copied whole.
template <class Sink>
void toXMLString(Sink& out, char const* text) {
  char const* run = text;
  char const* p = text;
  while (*p) {
    std::string_view entity = kEscapes[static_cast<unsigned char>(*p)];
    if (entity.empty()) {
      p = nextWrittenChar(p);
      continue;
    }
    out.write(run, static_cast<size_t>(p - run));
    out.write(entity);
    run = ++p;
  }
  out.write(run, static_cast<size_t>(p - run));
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
template <class Sink>
class CreateXMLStringR {
 public:
  CreateXMLStringR(Sink& out, bool formatted) : m_out(out), m_formatted(formatted) {}

  void write(XMLNodeDataTag const* root) {
    enter(root, 0);
    while (!m_open.empty()) {
      OpenElement& open = m_open.back();
      if (open.next == open.node->pOrder.size()) {
        writeEndTag(*open.node, open.depth);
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
  }

 private:
  struct OpenElement {
    XMLNodeDataTag const* node;
    size_t next;
    int depth;
  };

  void enter(XMLNodeDataTag const* node, int depth) {
    writeStartTag(*node, depth);
    m_open.push_back({node, 0, depth});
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

  void writeStartTag(XMLNodeDataTag const& node, int depth) {
    if (!node.hasName()) {
      return;
    }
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
        toXMLString(m_out, attribute.lpszValue);
        m_out.put('"');
      }
    }
    m_out.write(node.isDeclaration ? "?>" : node.hasContentBesidesAttributes() ? ">" : "/>");
    endLine();
  }

  void writeEndTag(XMLNodeDataTag const& node, int depth) {
    if (!node.hasName() || node.isDeclaration || !node.hasContentBesidesAttributes()) {
      return;
    }
    indent(depth);
    m_out.write("</");
    writeRaw(m_out, node.lpszName);
    m_out.put('>');
    endLine();
  }

  void writeText(char const* text, int depth) {
    if (!*text) {
      return;
    }
    indent(depth + 1);
    toXMLString(m_out, text);
    endLine();
  }

  void writeClear(XMLClear const& section, int depth) {
    indent(depth + 1);
    writeRaw(m_out, section.lpszOpenTag);
    writeRaw(m_out, section.lpszValue);
    writeRaw(m_out, section.lpszCloseTag);
    endLine();
  }

  Sink& m_out;
  bool m_formatted;
  std::vector<OpenElement> m_open;
};

// A file written as a whole: the text goes to a temporary file beside the target
// that replaces the target only when everything was written; otherwise the
// temporary file is removed and the target stays as it was.
class ReplacementFile {
 public:
  explicit ReplacementFile(char const* target) : m_target(resolved(target)) { create(); }
  ~ReplacementFile() {
    if (m_fd >= 0) {
      close(m_fd);
    }
    if (!m_temporary.empty() && !m_committed) {
      unlink(m_temporary.c_str());
    }
  }
  ReplacementFile(ReplacementFile const&) = delete;
  ReplacementFile& operator=(ReplacementFile const&) = delete;

  bool isOpen() const { return m_fd >= 0; }

  bool write(std::string_view data) {
    while (!data.empty()) {
      ssize_t written = ::write(m_fd, data.data(), data.size());
      if (written < 0 && errno == EINTR) {
        continue;
      }
      if (written <= 0) {
        return false;
      }
      data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
  }

  bool commit() {
    bool closed = fsync(m_fd) == 0;
    closed = close(std::exchange(m_fd, -1)) == 0 && closed;
    m_committed = closed && std::rename(m_temporary.c_str(), m_target.c_str()) == 0;
    return m_committed;
  }

 private:
  // The file a link names is the one replaced, not the link.
  static std::string resolved(char const* path) {
    std::unique_ptr<char, FreeText> real(realpath(path, nullptr));
    return real ? real.get() : danglingLinkTarget(path);
  }

  // The file a link names even when it does not exist yet (links to links followed a few times);
  // the path itself when it is no link.
  static std::string danglingLinkTarget(std::string path) {
    constexpr int kMostLinks = 8;
    for (int hop = 0; hop < kMostLinks; ++hop) {
      struct stat status {};
      if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        break;
      }
      std::string target(PATH_MAX, '\0');
      const ssize_t length = readlink(path.c_str(), target.data(), target.size());
      if (length <= 0 || static_cast<size_t>(length) >= target.size()) {
        break;
      }
      target.resize(static_cast<size_t>(length));
      const size_t slash = path.rfind('/');
      path = target[0] == '/' || slash == std::string::npos ? target : path.substr(0, slash + 1) + target;
    }
    return path;
  }

  // Creates the temporary file with the mode a new file gets (0644 less the umask),
  // or the mode of the file it replaces.
  void create() {
    size_t slash = m_target.rfind('/');
    std::string folder = slash == std::string::npos ? "" : m_target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? m_target : m_target.substr(slash + 1);
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
      std::string name = folder + "." + base + "." + std::to_string(getpid()) + "." + std::to_string(++serial) + ".tmp";
      m_fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (m_fd >= 0) {
        m_temporary = name;
      } else if (errno != EEXIST) {
        return;
      }
    }
    struct stat existing;
    if (m_fd >= 0 && stat(m_target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
      fchmod(m_fd, existing.st_mode & 07777);
    }
  }

  std::string m_target;
  std::string m_temporary;
  int m_fd = -1;
  bool m_committed = false;
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kDeclarationLine = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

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

XMLError XMLNode::writeToFile(char const* path, char const* /*encoding: the header always names utf-8*/,
                              char format) const noexcept {
  int length = 0;
  OwnedText text(createXMLString(format, &length));
  if (!path) {
    return eXMLErrorCannotOpenWriteFile;
  }
  ReplacementFile file(path);
  if (!file.isOpen()) {
    return eXMLErrorCannotOpenWriteFile;
  }
  bool written = file.write(kByteOrderMark) && (isDeclaration() || file.write(kDeclarationLine)) && length > 0 &&
                 file.write(std::string_view(text.get(), static_cast<size_t>(length))) && file.commit();
  return written ? eXMLErrorNone : eXMLErrorCannotWriteFile;
}
