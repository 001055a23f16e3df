/*
 * Interns names and integers: the address of a heap-allocated entry serves as the identifier, and
 * a map keyed by those addresses recognises the handles given out.
 */
#include "IdentifierTable.h"

namespace lbhost {
namespace {

template <class Key>
NPIdentifier intern(std::map<Key, std::unique_ptr<IdentifierTable::Entry>>& entries,
                    std::map<NPIdentifier, const IdentifierTable::Entry*>& handles, const Key& key,
                    IdentifierTable::Entry entry) {
  auto& slot = entries[key];
  if (!slot) {
    slot = std::make_unique<IdentifierTable::Entry>(std::move(entry));
    handles[slot.get()] = slot.get();
  }
  return slot.get();
}

}  // namespace

NPIdentifier IdentifierTable::forString(const std::string& name) {
  return intern(m_strings, m_handles, name, Entry{true, name, 0});
}

NPIdentifier IdentifierTable::forInt(std::int32_t number) {
  return intern(m_ints, m_handles, number, Entry{false, {}, number});
}

const IdentifierTable::Entry* IdentifierTable::find(NPIdentifier identifier) const {
  // The handle is only compared, not dereferenced, so a pointer from elsewhere gives null instead
  // of a bad read.
  const auto found = m_handles.find(identifier);
  return found == m_handles.end() ? nullptr : found->second;
}

}  // namespace lbhost
