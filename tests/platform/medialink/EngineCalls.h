#pragma once

#include <string>
#include <vector>

#include "MediaLinkSim.h"

// The stand-in engine's call log, oldest first.
inline std::vector<std::string> EngineCalls() {
  std::vector<std::string> calls;
  for (int index = 0; index < MXSim_GetCallCount(); ++index) {
    std::string entry(static_cast<std::size_t>(MXSim_GetCall(index, nullptr, 0)), '\0');
    MXSim_GetCall(index, entry.data(), static_cast<unsigned int>(entry.size() + 1));
    calls.push_back(entry);
  }
  return calls;
}

// Whether the log holds a call of `function`.
inline bool EngineWasCalled(const std::string& function) {
  for (const std::string& call : EngineCalls()) {
    if (call.starts_with(function + "(")) {
      return true;
    }
  }
  return false;
}
