#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "MediaLinkTypes.h"

// The text that `fill(buffer, &length)` has the engine write into a zeroed buffer of the engine's
// short-text capacity, whose size goes in as `length`: the buffer's text up to its first zero
// byte and never beyond its end, or empty when the engine fails.
template <typename Fill>
std::string EngineText(Fill fill) {
  std::vector<char> buffer(MX_SHORT_TEXT_CAPACITY, '\0');
  int length = static_cast<int>(buffer.size());
  if (fill(buffer.data(), &length) < 0) {
    return std::string();
  }
  return std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
}
