/*
 * Fetches the browser's identifier for each table row when the singleton is first built, then
 * answers lookups by position: the index of a match in m_identifiers is the index of its row.
 */
#include "PluginId.h"

#include <algorithm>

#include "npn_gate.h"

CPluginId& CPluginId::Instance() {
  static CPluginId identifiers;
  return identifiers;
}

CPluginId::CPluginId() {
  const std::span<const ScriptMethod> methods = ScriptMethodTable();
  m_identifiers.reserve(methods.size());
  for (const ScriptMethod& method : methods) {
    // Pushed even when null, since a skipped entry would shift every later row.
    m_identifiers.push_back(NPN_GetStringIdentifier(method.name));
  }
}

bool CPluginId::Check(NPIdentifier name) const { return Find(name) != nullptr; }

const ScriptMethod* CPluginId::Find(NPIdentifier name) const {
  if (name == nullptr) {
    return nullptr;
  }
  const auto found = std::find(m_identifiers.begin(), m_identifiers.end(), name);
  if (found == m_identifiers.end()) {
    return nullptr;
  }
  return &ScriptMethodTable()[static_cast<size_t>(found - m_identifiers.begin())];
}

// The browser owns the text's memory, so it is copied and then freed through NPN_MemFree.
std::string CPluginId::NameOf(NPIdentifier name) {
  NPUTF8* text = NPN_UTF8FromIdentifier(name);
  if (text == nullptr) {
    return std::string();
  }
  std::string copy(text);
  NPN_MemFree(text);
  return copy;
}
