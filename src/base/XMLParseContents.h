#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "XMLDocument.h"

// What a parse holds while it reads: the contents of the elements it has open.
namespace XMLModel {

using XMLNodeDataTag = XMLNode::XMLNodeDataTag;

// A kind of verbatim section: its opening and closing texts.
struct ClearTag {
  std::string_view open;
  std::string_view close;
};

// Bytes that grow without being initialised first.
class ByteStack {
 public:
  ByteStack() = default;
  ByteStack(ByteStack const&) = delete;
  ByteStack& operator=(ByteStack const&) = delete;
  ~ByteStack();

  size_t size() const { return m_size; }
  char const* data() const { return m_data; }

  // The next length bytes, now counted as used.
  char* grow(size_t length) {
    if (length > m_capacity - m_size) {
      reserve(std::max(2 * m_capacity, m_size + length));
    }
    return m_data + std::exchange(m_size, m_size + length);
  }

  // Out of memory ends the process.
  void reserve(size_t capacity);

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
  ~OpenContents();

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

}  // namespace XMLModel
