/*
 * Plain helpers without shared state; LowerCopy builds its own string and passes that buffer to
 * UpperToLower.
 */
#include "TextHelpers.h"

#include <cmath>
#include <cstring>

std::string& ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) {
    return text;
  }
  std::string::size_type position = 0;
  while ((position = text.find(from, position)) != std::string::npos) {
    text.replace(position, from.size(), to);
    // Skips the inserted text: replacing "a" with "aa" would otherwise keep matching its own
    // output.
    position += to.size();
  }
  return text;
}

float VerifyNormalize(float value) {
  // NaN needs its own test because both comparisons are false for it.
  if (std::isnan(value) || value < 0.000001f) {
    return 0.0f;
  }
  return value > 1.0f ? 1.0f : value;
}

char* UpperToLower(char* text) {
  if (text == nullptr) {
    return nullptr;
  }
  for (char* c = text; *c != '\0'; ++c) {
    if (*c >= 'A' && *c <= 'Z') {
      *c = static_cast<char>(*c - 'A' + 'a');
    }
  }
  return text;
}

std::string LowerCopy(const char* text, std::size_t limit) {
  std::string copy(text, strnlen(text, limit));
  UpperToLower(copy.data());
  return copy;
}
