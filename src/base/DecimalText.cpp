#include "DecimalText.h"

#include <climits>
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
