#pragma once

#include <string>
#include <vector>

#include "ScriptMethodTable.h"
#include "npruntime.h"

// The browser's identifiers of the edition's scriptable names, one per row of
// the method table and in its order, fetched from the browser once per process
// on first use and kept until process exit. Main thread only.
class CPluginId {
 public:
  static CPluginId& Instance();

  // Whether the identifier names a registered method, with or without an operation.
  bool Check(NPIdentifier name) const;
  // The table row of a registered name, or null. A null identifier (a name the
  // browser gave none for) never matches.
  const ScriptMethod* Find(NPIdentifier name) const;

  // The identifier's text as the browser gives it (empty when it gives none).
  static std::string NameOf(NPIdentifier name);

 private:
  CPluginId();

  std::vector<NPIdentifier> m_identifiers;
};
