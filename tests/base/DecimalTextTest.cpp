/*
 * Checks both number readers on prefixes, junk, null and out-of-range texts: ReadDecimal stops at
 * the int limits, while ReadFloat gives 0 for what it cannot hold.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "DecimalText.h"

// Numbers from texts: saturating integers, and floats that single precision holds as finite values.

namespace {

struct FloatCase {
  char const* text;
  float value;
};

// The largest float is about 3.4028e38, so 3.4e38 is kept and 3.5e38 gives 0. Trailing letters end
// the number: -1.5e1xyz is -15.
TEST(DecimalTextTest, FloatsOutsideSinglePrecisionBecomeZero) {
  const std::vector<FloatCase> cases = {
      {"0.25", 0.25f},  {" -1.5e1xyz", -15.0f}, {"3.4e38", 3.4e38f}, {"-3.4e38", -3.4e38f},
      {"3.5e38", 0.0f}, {"1e40", 0.0f},         {"-1e40", 0.0f},     {"nan", 0.0f},
      {"-inf", 0.0f},   {"1e-50", 0.0f},        {"", 0.0f},          {"abc", 0.0f},
  };
  for (FloatCase const& c : cases) {
    EXPECT_EQ(ReadFloat(c.text), c.value) << c.text;
  }
  EXPECT_EQ(ReadFloat(nullptr), 0.0f);
}

TEST(DecimalTextTest, IntegersSaturateAtTheIntRange) {
  EXPECT_EQ(ReadDecimal("99999999999"), INT_MAX);
  EXPECT_EQ(ReadDecimal("-99999999999"), INT_MIN);
  EXPECT_EQ(ReadDecimal(" +42abc"), 42);
  EXPECT_EQ(ReadDecimal("x1"), 0);
  EXPECT_EQ(ReadDecimal(nullptr), 0);
}

}  // namespace
