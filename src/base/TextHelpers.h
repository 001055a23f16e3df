#pragma once

#include <cstddef>
#include <string>

// Replaces every occurrence of `from` in place, continuing behind each inserted
// replacement so that it is never searched again; an empty `from` changes nothing.
std::string& ReplaceAll(std::string& text, const std::string& from, const std::string& to);

// Clamps a normalised coordinate: below 0.000001 (and NaN) gives 0, above 1 gives 1.
float VerifyNormalize(float value);

// Lower-cases the letters A to Z in place and returns the text; null gives null.
char* UpperToLower(char* text);

// A copy of the text up to its first zero byte, at most `limit` bytes, with the letters A to Z
// lower-cased.
std::string LowerCopy(const char* text, std::size_t limit);

// Whether a text from the page is missing: null or empty.
inline bool IsEmpty(const char* text) { return text == nullptr || text[0] == '\0'; }
