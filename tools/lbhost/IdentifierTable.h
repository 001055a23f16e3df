// The browser's identifiers: one stable handle per name or integer for the
// whole run, as NPAPI requires (equal names give equal identifiers).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "npruntime.h"

namespace lbhost {

class IdentifierTable {
 public:
  struct Entry {
    bool isString;
    std::string name;
    std::int32_t number;
  };

  NPIdentifier forString(const std::string& name);
  NPIdentifier forInt(std::int32_t number);
  // The entry behind a handle this table gave out, or null for anything else.
  const Entry* find(NPIdentifier identifier) const;

 private:
  std::map<std::string, std::unique_ptr<Entry>> m_strings;
  std::map<std::int32_t, std::unique_ptr<Entry>> m_ints;
  std::map<NPIdentifier, const Entry*> m_handles;
};

}  // namespace lbhost
