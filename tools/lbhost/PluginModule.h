// One loaded plug-in bundle: <root>/<Name>.plugin/<Name>.so, opened with the
// system loader, started with NP_Initialize and NP_GetEntryPoints (in the
// order of a Cocoa browser) and stopped with NP_Shutdown. The module stays
// mapped until the process exits, so that nothing it left behind can call
// into unmapped code.
#pragma once

#include <string>

#include "npfunctions.h"

namespace lbhost {

class PluginModule {
 public:
  // Loads and starts the module; throws std::runtime_error with the reason.
  PluginModule(const std::string& bundleRoot, const std::string& name, NPNetscapeFuncs& browserFuncs);
  ~PluginModule();
  PluginModule(const PluginModule&) = delete;
  PluginModule& operator=(const PluginModule&) = delete;

  const std::string& name() const { return m_name; }
  const NPPluginFuncs& functions() const { return m_functions; }
  // Runs NP_Shutdown once; later calls do nothing.
  void shutdown();

 private:
  void* symbol(const char* symbolName) const;

  std::string m_name;
  void* m_handle = nullptr;
  NPPluginFuncs m_functions{};
  NP_ShutdownFunc m_shutdown = nullptr;
};

// True for a bundle name that names a folder inside the bundle root: not
// empty, no '/', not "." or "..".
bool isPlainBundleName(const std::string& name);

}  // namespace lbhost
