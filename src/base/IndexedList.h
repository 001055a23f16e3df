#pragma once

// A list in insertion order with an index from each element's identity to where it stands, so that
// storing or finding one element does not walk the list. `KeyOf` gives an element's identity; at
// most one element of an identity is stored. Elements are added and removed only through the list,
// so that the index stays in step; a walk may change an element's fields but never its identity.

#include <cstdint>
#include <list>
#include <unordered_map>

// The identity of a shape: its id with its kind, as one key.
inline std::uint64_t IdentityKey(int id, int kind) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) << 32) | static_cast<std::uint32_t>(kind);
}

template <class Element, auto KeyOf>
class IndexedList {
 public:
  IndexedList() = default;
  // The index holds positions in its own list.
  IndexedList(const IndexedList&) = delete;
  IndexedList& operator=(const IndexedList&) = delete;

  std::list<Element> const& Items() const { return m_items; }
  bool Empty() const { return m_items.empty(); }

  // The stored element of that identity, or null.
  Element* Find(std::uint64_t key) {
    auto found = m_positions.find(key);
    return found == m_positions.end() ? nullptr : &*found->second;
  }
  // The first element for which `matches` is true, or null.
  template <class Matches>
  Element* FindIf(Matches matches) {
    for (Element& element : *this) {
      if (matches(element)) {
        return &element;
      }
    }
    return nullptr;
  }
  // Overwrites the stored element of the same identity where it stands, or appends a copy.
  void Store(Element const& element) {
    if (Element* stored = Find(KeyOf(element))) {
      *stored = element;
    } else {
      Append(element);
    }
  }
  // Appends a copy of an element whose identity is not stored.
  void Append(Element const& element) { m_positions[KeyOf(element)] = m_items.insert(m_items.end(), element); }
  // Removes the element of that identity; false when there is none.
  bool Erase(std::uint64_t key) {
    auto found = m_positions.find(key);
    if (found == m_positions.end()) {
      return false;
    }
    m_items.erase(found->second);
    m_positions.erase(found);
    return true;
  }
  template <class Drop>
  void EraseIf(Drop drop) {
    for (auto position = m_items.begin(); position != m_items.end();) {
      if (drop(*position)) {
        m_positions.erase(KeyOf(*position));
        position = m_items.erase(position);
      } else {
        ++position;
      }
    }
  }
  void Clear() {
    m_items.clear();
    m_positions.clear();
  }
  auto begin() { return m_items.begin(); }
  auto end() { return m_items.end(); }

 private:
  std::list<Element> m_items;
  std::unordered_map<std::uint64_t, typename std::list<Element>::iterator> m_positions;
};
