#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "XMLBlockCache.h"
#include "XMLDocument.h"

namespace XMLModel {

// An array of trivially copyable entries that grows by exactly one entry at each
// addition. Its storage is a block of its own, or borrowed from the block of the
// record that holds it (a parsed element, whose arrays are sized when it closes):
// borrowed storage is never freed here, and the first growth moves the entries to a
// block of their own.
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
  size_t append(T entry) {
    resize(m_count + 1);
    m_entries[m_count++] = entry;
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

static_assert(sizeof(Block<int>) == 16, "an array is a pointer and two counts");

}  // namespace XMLModel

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
  XMLModel::Block<XMLNodeDataTag*> pChild;
  XMLModel::Block<char*> pText;
  XMLModel::Block<XMLClear> pClear;
  XMLModel::Block<XMLAttribute> pAttribute;
  XMLModel::Block<int> pOrder;
  int ref_count = 1;
  bool hasOwnTexts = false;  // some texts are malloc blocks of their own
  char const* blockEnd;      // end of the record's heap block

  XMLNodeDataTag(XMLNodeDataTag const&) = delete;
  XMLNodeDataTag& operator=(XMLNodeDataTag const&) = delete;

  // A new record whose block has room for extra bytes after the record (see room()).
  static XMLNodeDataTag* createWithRoom(size_t extra, bool declaration);

  // A new record holding a copy of length bytes of name (none when name is none).
  static XMLNodeDataTag* create(char const* name, size_t length, bool declaration, XMLNodeDataTag* parent);

  // The bytes of the block after the record.
  char* room() { return reinterpret_cast<char*>(this + 1); }

  int nElement() const { return static_cast<int>(pChild.size() + pText.size() + pClear.size() + pAttribute.size()); }
  bool hasContentBesidesAttributes() const { return !pChild.empty() || !pText.empty() || !pClear.empty(); }
  bool hasName() const { return lpszName && *lpszName; }

  void appendOrder(XMLElementType kind, size_t index) { pOrder.append(static_cast<int>(kind + 4 * index)); }

  // The new child's one reference is held by this array.
  XMLNodeDataTag* appendNewChild(char const* name, size_t length, bool declaration) {
    XMLNodeDataTag* child = create(name, length, declaration, this);
    appendChild(child);
    return child;
  }

  // Takes over one reference of child.
  void appendChild(XMLNodeDataTag* child) { appendOrder(eNodeChild, pChild.append(child)); }

  // Takes over a malloc text.
  char const* appendText(char* text) {
    appendOrder(eNodeText, pText.append(text));
    hasOwnTexts = true;
    return text;
  }

  // Takes over malloc texts.
  XMLAttribute const* appendAttribute(char* name, char* value) {
    size_t index = pAttribute.append(XMLAttribute{name, value});
    appendOrder(eNodeAttribute, index);
    hasOwnTexts = true;
    return &pAttribute[index];
  }

  // Removes an attached child; the caller takes over the reference this record held
  // for it. The later children move down by one and the order keeps pointing at them.
  void detachChild(XMLNodeDataTag* child);

  // Index of the first child at or after from whose name equals name; -1 when none.
  int findNamedChild(char const* name, int from) const;

  // True when an attribute of that name has that value (any value when value is none).
  bool hasAttribute(char const* name, char const* value) const;

  // Deletes every content and the name.
  void clear();

  static void release(XMLNodeDataTag* record) {
    if (record && --record->ref_count == 0) {
      destroy(record);
    }
  }

 private:
  XMLNodeDataTag(bool declaration, char const* end)
      : lpszName(nullptr), isDeclaration(declaration ? 1 : 0), pParent(nullptr), blockEnd(end) {}
  ~XMLNodeDataTag() = default;

  // Destroys a record nobody holds, and every child nobody else holds.
  static void destroy(XMLNodeDataTag* record);

  // Records nobody holds form a list through their (now meaningless) parent field.
  static void doom(XMLNodeDataTag* record, XMLNodeDataTag*& doomed);

  // Detaches the children, those nobody else holds going to doomed so that deep trees
  // are destroyed without recursion, and frees the texts and the name; the arrays stay.
  void releaseContents(XMLNodeDataTag*& doomed);

  // The arrays go with the record.
  static void destroyAll(XMLNodeDataTag* doomed);

  // Frees a text unless it lies in the record's own block.
  void freeText(char* text) const;

  // Frees the texts, clear values and attributes; the name goes with the record's block.
  void freeOwnTexts();
};
