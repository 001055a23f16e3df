// Number: an immutable integer, fraction or boolean object (Foundation's number),
// as stored in notification and timer user info.
//
// Each getter converts like a C cast between integer types (an unsigned
// 0xFFFFFFFF read with intValue() is -1), while a fraction is first truncated
// toward zero and clamped to the 64-bit range, NaN giving 0, so that no
// conversion is undefined.
#pragma once

#include "Object.h"

namespace appkit {

class APPKIT_API Number final : public Object {
 public:
  static Ref<Number> withInt(int value);
  static Ref<Number> withUnsignedInt(unsigned value);
  static Ref<Number> withLongLong(long long value);
  static Ref<Number> withDouble(double value);
  static Ref<Number> withBool(bool value);

  int intValue() const noexcept;
  unsigned unsignedIntValue() const noexcept;
  long long longLongValue() const noexcept;
  double doubleValue() const noexcept;
  bool boolValue() const noexcept;  // non-zero

 private:
  explicit Number(long long value) : m_isFraction(false), m_integer(value) {}
  explicit Number(double value) : m_isFraction(true), m_fraction(value) {}
  ~Number() override = default;

  const bool m_isFraction;
  const long long m_integer = 0;
  const double m_fraction = 0;
};

}  // namespace appkit
