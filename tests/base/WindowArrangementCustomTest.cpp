/*
 * Turns custom windows given as fractions of an area into whole-number frames, and z indexes into
 * z positions, comparing both exactly.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "WindowArrangementCustom.h"

// Exact frames and z positions of custom windows.

static void PrintTo(WindowFrame const& frame, std::ostream* out) {
  *out << "(" << frame.x << ", " << frame.y << ", " << frame.width << ", " << frame.height << ")";
}

namespace {

using namespace WindowArrangement;

// A custom window's frame in an area.
struct CustomCase {
  char const* name;
  CustomWindow window;
  int width;
  int height;
  WindowFrame frame;
};

// Fractions multiply the area's size: x 0.25 of 1000 is 250 and y 0.6 of 600 is 360. The product
// must stay in single precision, because 0.7f times 10 in double is about 6.9999999 and would
// become 6 when cut to an integer.
TEST(WindowArrangementCustomTest, CustomWindowFramesInSinglePrecision) {
  // clang-format off
  const std::vector<CustomCase> cases = {
      {"a window", {.x = 0.25f, .y = 0.6f, .width = 0.5f, .height = 0.3f}, 1000, 600, {250, 360, 500, 180}},
      {"single precision rounds 10 x 0.7 up to 7", {.x = 0.7f, .y = 0.7f, .width = 0.3f, .height = 0.3f}, 10, 10, {7, 7, 3, 3}},
      {"a window reaching below the bottom", {.y = -0.25f, .width = 1.0f, .height = 0.75f}, 800, 600, {0, -150, 800, 450}},
      {"the defaults of a missing window", {}, 800, 600, {0, 0, 0, 0}},
      {"no area", {.x = 0.5f, .y = 0.5f, .width = 0.5f, .height = 0.5f}, 0, 0, {0, 0, 0, 0}},
  };
  // clang-format on
  for (CustomCase const& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CustomWindowFrame(c.window, c.width, c.height), c.frame);
  }
}

// Zero alone is special here; negative and other positive indexes pass through as they are.
TEST(WindowArrangementCustomTest, CustomZIndexZeroIsPlacedAtOneHundred) {
  EXPECT_EQ(CustomWindowZPosition(0), 100.0f);
  EXPECT_EQ(CustomWindowZPosition(7), 7.0f);
  EXPECT_EQ(CustomWindowZPosition(1), 1.0f);
  EXPECT_EQ(CustomWindowZPosition(-2), -2.0f);
}

}  // namespace
