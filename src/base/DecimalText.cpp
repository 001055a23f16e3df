#include "DecimalText.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

// Numbers are read in the C locale's form, whatever the process locale says.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return c;
}

}  // namespace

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
  const double value = strtod_l(text, nullptr, CLocale());
  // Checked in double: converting a value beyond the float range is undefined.
  if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) {
    return 0.0f;
  }
  return static_cast<float>(value);
}
