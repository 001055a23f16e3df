#include "PluginError.h"

#include <atomic>

namespace {
// Written from the main thread and from engine callbacks alike; the last writer wins.
constinit std::atomic<unsigned int> g_iPluginError{0};
}  // namespace

void SetPluginLastError(unsigned int code) { g_iPluginError.store(code, std::memory_order_relaxed); }

int GetPluginLastError() { return static_cast<int>(g_iPluginError.load(std::memory_order_relaxed)); }

void ConvertMediaLinkError(unsigned int code) { SetPluginLastError(code); }

bool HasPageText(const char* text) {
  if (text != nullptr && text[0] != '\0') {
    return true;
  }
  SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
  return false;
}
