#pragma once

// The buffer an engine text of the long kind is read into, and the text it then holds.

#include <cstring>
#include <string>
#include <vector>

#include "MediaLinkTypes.h"

// A zeroed buffer for an engine text of the long kind.
inline std::vector<char> LongTextBuffer() { return std::vector<char>(MX_LONG_TEXT_CAPACITY, '\0'); }

// The text in the buffer up to its first zero byte, never beyond its end.
inline std::string TextIn(const std::vector<char>& buffer) {
  return std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
}
