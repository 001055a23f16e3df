/*
 * Loads a plug-in's shared object, resolves its three entry points and takes it through start and
 * stop. The constructor either completes the whole sequence or throws, and afterwards functions()
 * holds the table the plug-in filled in. Shutdown can come from an explicit call or from the
 * destructor, whichever is first.
 */
#include "PluginModule.h"

#include <dlfcn.h>

#include <stdexcept>
#include <utility>

namespace lbhost {

// A NUL is refused too, because the path goes to the loader as a C string and would end there.
bool isPlainBundleName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

PluginModule::PluginModule(const std::string& bundleRoot, const std::string& name, NPNetscapeFuncs& browserFuncs)
    : m_name(name) {
  if (!isPlainBundleName(name)) throw std::runtime_error("not a plain bundle name: \"" + name + "\"");
  // With root "/r" and name "Foo" this gives "/r/Foo.plugin/Foo.so".
  const std::string path = bundleRoot + "/" + name + ".plugin/" + name + ".so";
  // RTLD_NOW makes an unresolved symbol fail here rather than in the middle of a later call.
  // RTLD_LOCAL keeps the exports private, as every plug-in uses the same entry point names.
  m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!m_handle) throw std::runtime_error("cannot load " + path + ": " + dlerror());
  const auto initialize = reinterpret_cast<NP_InitializeFunc>(symbol("NP_Initialize"));
  const auto getEntryPoints = reinterpret_cast<NP_GetEntryPointsFunc>(symbol("NP_GetEntryPoints"));
  m_shutdown = reinterpret_cast<NP_ShutdownFunc>(symbol("NP_Shutdown"));
  if (const NPError error = initialize(&browserFuncs); error != NPERR_NO_ERROR) {
    // The destructor does not run for a constructor that throws, so a module that failed to start
    // gets no NP_Shutdown.
    throw std::runtime_error(name + ": NP_Initialize failed with " + std::to_string(error));
  }
  // The size tells the plug-in how large a table it may fill, so it must be set before the call.
  m_functions.size = sizeof(m_functions);
  if (const NPError error = getEntryPoints(&m_functions); error != NPERR_NO_ERROR) {
    // The module has already started, and the throw below bypasses the destructor, so it is
    // stopped by hand.
    shutdown();
    throw std::runtime_error(name + ": NP_GetEntryPoints failed with " + std::to_string(error));
  }
}

PluginModule::~PluginModule() { shutdown(); }

void PluginModule::shutdown() {
  // The pointer is cleared before the call, so even a nested shutdown() cannot run NP_Shutdown
  // twice.
  if (m_shutdown) std::exchange(m_shutdown, nullptr)();
}

void* PluginModule::symbol(const char* symbolName) const {
  void* found = dlsym(m_handle, symbolName);
  if (!found) throw std::runtime_error(m_name + ": the module does not export " + symbolName);
  return found;
}

}  // namespace lbhost
