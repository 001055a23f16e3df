// Text conversions between what the plug-in hands over (UTF-8 bytes, URLs)
// and the script engine's own string form, which keeps characters outside the
// Basic Multilingual Plane as UTF-16 surrogate pairs, each encoded on its own
// in three bytes (CESU-8), so that script string lengths and indexes are
// those of a browser.
#pragma once

#include <string>
#include <string_view>

namespace lbhost {

// Replaces every "%XX" (two hexadecimal digits, either case) by its byte;
// a "%" not followed by two hexadecimal digits stays as it is.
std::string percentDecode(std::string_view text);

// UTF-8 to the engine's form; every byte that does not start a valid UTF-8
// sequence becomes U+FFFD.
std::string utf8ToScriptText(std::string_view utf8);

// The engine's form to UTF-8: surrogate pairs are joined, a lone surrogate or
// an undecodable byte becomes U+FFFD.
std::string scriptTextToUtf8(std::string_view text);

}  // namespace lbhost
