/*
 * Stores counted objects under text keys; the typed getters look up the plain object and then
 * check its kind.
 */
#include "Dictionary.h"

#include "Number.h"
#include "String.h"

namespace appkit {

Dictionary::~Dictionary() = default;

Ref<Dictionary> Dictionary::create() { return Ref<Dictionary>::adopt(new Dictionary()); }

Ref<Dictionary> Dictionary::create(std::initializer_list<Entry> entries) {
  Ref<Dictionary> dictionary = create();
  // Entries go in by order, so a repeated key keeps its last value, and a later null value takes
  // the key out again.
  for (const Entry& entry : entries) dictionary->set(entry.first, entry.second);
  return dictionary;
}

void Dictionary::set(std::string key, Ref<Object> value) {
  if (!value) {
    remove(key);
    return;
  }
  m_entries.insert_or_assign(std::move(key), std::move(value));
}

bool Dictionary::remove(std::string_view key) {
  const auto found = m_entries.find(key);
  if (found == m_entries.end()) return false;
  m_entries.erase(found);
  return true;
}

Object* Dictionary::object(std::string_view key) const {
  const auto found = m_entries.find(key);
  // The pointer carries no reference of its own; the caller must retain it to use it after the
  // entry is replaced or removed.
  return found == m_entries.end() ? nullptr : found->second.get();
}

// The cast of a null pointer is null, so a missing key needs no separate test.
Number* Dictionary::number(std::string_view key) const { return dynamic_cast<Number*>(object(key)); }

String* Dictionary::string(std::string_view key) const { return dynamic_cast<String*>(object(key)); }

}  // namespace appkit
