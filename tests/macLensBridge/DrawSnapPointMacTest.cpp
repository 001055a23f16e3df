#include <gtest/gtest.h>

#include "SnapPixelTest.h"

// The drawing of the snap points.

namespace {

using namespace snap_pixels;

using SnapPointPixelTest = SnapPixelTest;

TEST_F(SnapPointPixelTest, SnapPointsAreDiscsOrCrossesByTheirType) {
  // (0.5, 0.5) on 640 × 480 is the window point (320, 240): a disc of radius 8 or strokes of 10.
  const struct {
    int type;
    bool near;      // 6 pixels right, on both
    bool diagonal;  // 4 right and 4 down: the disc only
    bool far;       // 9 right: the cross only
  } rows[] = {{SNAP_POINT_CIRCLE, true, true, false},
              {SNAP_POINT_CROSS, true, false, true},
              {0, false, false, false},
              {3, false, false, false}};
  for (auto const& row : rows) {
    SCOPED_TRACE(row.type);
    snap.ClearDrawPointInfo();
    snap.points().AddPoint(row.type, {0.5f, 0.5f}, kShapeColor);
    paint(
        [](SnapDrawProbe& manager, unsigned width, unsigned height) { manager.DrawPoint_GDI(nullptr, width, height); },
        640, 480);
    EXPECT_EQ(window(326, 240) == kShape, row.near);
    EXPECT_EQ(window(324, 244) == kShape, row.diagonal);
    EXPECT_EQ(colorNear(329, 240, kShape), row.far);
    EXPECT_EQ(countOf(kShape) == 0, !row.near);
  }
}

}  // namespace
