/*
 * Checks the conversions between window pixels and fractions of a window's size, and the
 * float-to-int step under them. Each test walks a table of cases, and the last one chains both
 * conversions to pin what a pixel becomes after the trip there and back.
 */
#include "DrawCoordinates.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

using DrawCoordinates::SnapPointToWindowPos;
using DrawCoordinates::TruncateToInt;
using DrawCoordinates::WindowToSnapPoint;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(DrawCoordinatesTest, RecordsStartAtZero) {
  EXPECT_EQ(DrawPoint{}, (DrawPoint{0, 0}));
  EXPECT_EQ(DrawRect{}, (DrawRect{0, 0, 0, 0}));
}

TEST(DrawCoordinatesTest, TruncatesTowardZeroAndSaturates) {
  struct Case {
    float value;
    int expected;
  };
  // Finite values beyond the int range saturate, but NaN and both infinities give 0. Floats just
  // below 2^31 are 128 apart, so 2147483520 still fits and the next one up is already INT_MAX.
  const Case cases[] = {
      {703.296f, 703},
      {-0.9f, 0},
      {-7.04f, -7},
      {2147483520.0f, 2147483520},  // largest float below 2^31
      {2147483648.0f, INT_MAX},
      {3e9f, INT_MAX},
      {-2147483648.0f, INT_MIN},
      {-3e9f, INT_MIN},
      {kNaN, 0},
      {kInfinity, 0},
      {-kInfinity, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TruncateToInt(c.value), c.expected) << c.value;
  }
}

// A zero width or height zeroes both coordinates, not just its own axis. Points outside the window
// keep their sign and size: -10 / 704 is about -0.0142 and 600 / 576 about 1.0417.
TEST(DrawCoordinatesTest, WindowToSnapPointDividesUnclamped) {
  struct Case {
    DrawPoint point;
    unsigned width, height;
    float x, y;
  };
  // clang-format off
  const Case cases[] = {
      {{352, 288}, 704, 576, 0.5f, 0.5f},
      {{-10, 600}, 704, 576, -0.01420454545f, 1.04166666667f},
      {{704, 0}, 704, 576, 1.0f, 0.0f},
      {{INT_MIN, INT_MAX}, 1, 1, -2147483648.0f, 2147483648.0f},
      {{352, 288}, 0, 576, 0.0f, 0.0f},
      {{352, 288}, 704, 0, 0.0f, 0.0f},
  };
  // clang-format on
  for (const Case& c : cases) {
    const _MX_SnapPoint snap = WindowToSnapPoint(c.point, c.width, c.height);
    EXPECT_FLOAT_EQ(snap.x, c.x) << c.point.x << " on " << c.width;
    EXPECT_FLOAT_EQ(snap.y, c.y) << c.point.y << " on " << c.height;
  }
}

TEST(DrawCoordinatesTest, SnapPointToWindowPosMultipliesAndTruncates) {
  struct Case {
    _MX_SnapPoint point;
    unsigned width, height;
    DrawPoint expected;
  };
  // Truncation is toward zero on both sides: 0.999 * 704 = 703.296 gives 703, and -0.01 * 576 =
  // -5.76 gives -5.
  const Case cases[] = {
      {{0.999f, 0.5f}, 704, 576, {703, 288}},
      {{-0.001f, -0.01f}, 704, 576, {0, -5}},
      {{1.5f, 2.0f}, 704, 576, {1056, 1152}},
      {{kNaN, kInfinity}, 704, 576, {0, 0}},
      {{-kInfinity, 0.25f}, 704, 576, {0, 144}},
      {{1e10f, -1e10f}, 704, 576, {INT_MAX, INT_MIN}},
      {{0.5f, 0.5f}, 0, 576, {0, 0}},
      {{0.5f, 0.5f}, 704, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SnapPointToWindowPos(c.point, c.width, c.height), c.expected) << c.point.x << ", " << c.point.y;
  }
}

// Single precision makes some points come back one pixel smaller; the page relies on these values.
TEST(DrawCoordinatesTest, RoundTripInSinglePrecision) {
  struct Case {
    int x;
    unsigned width;
    int back;
  };
  const Case cases[] = {{1023, 1996, 1022}, {352, 704, 352}, {0, 1996, 0}, {1995, 1996, 1995}};
  for (const Case& c : cases) {
    // The height must not be 0, or x would come back as 0 too.
    const _MX_SnapPoint snap = WindowToSnapPoint({c.x, 0}, c.width, 100);
    EXPECT_EQ(SnapPointToWindowPos(snap, c.width, 100).x, c.back) << c.x << " on " << c.width;
  }
}

}  // namespace
