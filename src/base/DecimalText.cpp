#include "DecimalText.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

int ReadDecimal(const char* text) {
  if (text == nullptr) {
    return 0;
  }
  long value = strtol(text, nullptr, 10);
  if (value > INT_MAX) {
    return INT_MAX;
  }
  if (value < INT_MIN) {
    return INT_MIN;
  }
  return static_cast<int>(value);
}

float ReadFloat(const char* text) {
  if (text == nullptr) {
    return 0.0f;
  }
  const double value = strtod(text, nullptr);
  // Checked in double: converting a value beyond the float range is undefined.
  if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) {
    return 0.0f;
  }
  return static_cast<float>(value);
}
