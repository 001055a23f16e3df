/*
 * Stores a value as either a 64-bit integer or a double, settled once by the constructor overload,
 * and each getter converts from whichever field the flag selects.
 */
#include "Number.h"

#include <cmath>
#include <limits>

namespace appkit {
namespace {

// Truncates toward zero into the 64-bit range; NaN gives 0.
long long clampedInteger(double value) noexcept {
  if (std::isnan(value)) return 0;
  // -2^63 is exact as a double, whereas the highest integer, 2^63 - 1, would round up to 2^63.
  constexpr double lowest = static_cast<double>(std::numeric_limits<long long>::min());
  constexpr double beyondHighest = -lowest;  // 2^63, the first value that does not fit
  if (value <= lowest) return std::numeric_limits<long long>::min();
  if (value >= beyondHighest) return std::numeric_limits<long long>::max();
  return static_cast<long long>(value);
}

}  // namespace

Ref<Number> Number::withInt(int value) { return Ref<Number>::adopt(new Number(static_cast<long long>(value))); }

Ref<Number> Number::withUnsignedInt(unsigned value) {
  return Ref<Number>::adopt(new Number(static_cast<long long>(value)));
}

Ref<Number> Number::withLongLong(long long value) { return Ref<Number>::adopt(new Number(value)); }

Ref<Number> Number::withDouble(double value) { return Ref<Number>::adopt(new Number(value)); }

Ref<Number> Number::withBool(bool value) { return Ref<Number>::adopt(new Number(value ? 1LL : 0LL)); }

long long Number::longLongValue() const noexcept { return m_isFraction ? clampedInteger(m_fraction) : m_integer; }

// Only the low 32 bits survive: 4294967301 (2^32 + 5) reads as 5, from a fraction too.
int Number::intValue() const noexcept { return static_cast<int>(longLongValue()); }

unsigned Number::unsignedIntValue() const noexcept { return static_cast<unsigned>(longLongValue()); }

double Number::doubleValue() const noexcept { return m_isFraction ? m_fraction : static_cast<double>(m_integer); }

// Tests the fraction before truncation, so 0.5 is true although longLongValue() gives 0.
bool Number::boolValue() const noexcept { return m_isFraction ? m_fraction != 0 : m_integer != 0; }

}  // namespace appkit
