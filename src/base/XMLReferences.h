#pragma once

#include <cstddef>

namespace XMLModel {

// Copies length bytes of text (up to a zero byte) to out with each reference
// replaced by the byte it gives, never writing more than it reads; the end of the
// copy, none when an ampersand starts neither an entity nor a valid numeric reference.
char* decodeReferences(char const* text, size_t length, char* out);

}  // namespace XMLModel
