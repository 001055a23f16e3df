/*
 * Turns the contents gathered during a parse into finished records. Open elements share one stack
 * of entries and one of bytes, and an Element remembers where its own part begins. Closing an
 * element moves that part into a single block of exact size, cuts both stacks back and hands the
 * record to the entry left on top, so inner elements must close before outer ones.
 */
#include "XMLParseContents.h"

#include <cstdlib>
#include <cstring>

#include "XMLNodeRecord.h"

namespace XMLModel {

ByteStack::~ByteStack() { std::free(m_data); }

// The buffer may move here, so texts are kept as offsets until their element closes.
void ByteStack::reserve(size_t capacity) {
  m_data = static_cast<char*>(std::realloc(m_data, capacity));
  if (!m_data) {
    std::abort();
  }
  m_capacity = capacity;
}

OpenContents::~OpenContents() {
  // Entries still present hold references to children that no record took over; release ignores a
  // null child.
  for (Entry const& entry : m_entries) {
    if (entry.kind == eNodeChild) {
      XMLNodeDataTag::release(entry.child);
    }
  }
}

XMLNodeDataTag* OpenContents::close(Element const& element, bool named, bool declaration) {
  size_t childRoom = element.counts[eNodeChild];
  size_t textRoom = element.counts[eNodeText];
  size_t clearRoom = element.counts[eNodeClear];
  size_t attributeRoom = element.counts[eNodeAttribute];
  size_t orderRoom = m_entries.size() - element.entries;
  size_t byteCount = m_bytes.size() - element.bytes;
  // Pointer-aligned arrays come first, then the ints, then the bytes, so no padding is needed.
  // With 8-byte pointers, one child and one attribute take 8 + 16 + 2 * 4 = 32 bytes, and the
  // texts start at 32.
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
  // Rebases a stack offset: with element.bytes 100, offset 107 becomes chars + 7.
  auto text = [chars, &element](size_t offset) { return chars + (offset - element.bytes); };

  std::array<size_t, 4> index{};
  int* nextOrder = order;
  for (auto entry = m_entries.begin() + static_cast<std::ptrdiff_t>(element.entries); entry != m_entries.end();
       ++entry) {
    // Numbers the contents per kind: attribute, child, attribute gives the order 1, 0, 5.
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
  // The children's references now belong to the record, so dropping the entries releases nothing.
  m_entries.resize(element.entries);
  record->pChild.borrow(children, element.counts[eNodeChild], childRoom);
  record->pText.borrow(texts, element.counts[eNodeText], textRoom);
  record->pClear.borrow(clears, element.counts[eNodeClear], clearRoom);
  record->pAttribute.borrow(attributes, element.counts[eNodeAttribute], attributeRoom);
  record->pOrder.borrow(order, static_cast<size_t>(nextOrder - order), orderRoom);
  if (named) {
    // Relies on the name being the first text of the element's bytes.
    record->lpszName = chars;
  }
  // The top entry is now the parent's entry for this element and takes the record's one reference;
  // with no entry left, the caller holds it.
  if (!m_entries.empty()) {
    m_entries.back().child = record;
  }
  return record;
}

}  // namespace XMLModel
