#include "ZoomManager_mac.h"

#include <gtest/gtest.h>

#include "OverlayPixelTest.h"

namespace {

using namespace overlay_pixels;

const Pixel kRed{255, 0, 0, 255};

class ZoomBandTest : public OverlayPixelTest {
 protected:
  ZoomBandTest() { zoom.EnableZoom(ZOOM_MODE_3D, nullptr, nullptr); }

  void drag(DrawPoint from, DrawPoint to) {
    zoom.MouseDown(from, kWidth, kHeight);
    zoom.MouseDrag(to, kWidth, kHeight);
    draw([&] { zoom.Draw(nullptr, kWidth, kHeight); });
  }

  CZoomManager_mac zoom;
};

TEST_F(ZoomBandTest, OutlinesTheDraggedBandInRed) {
  drag({10, 5}, {30, 20});
  // Window rows count from the top; the pixels are read from the bottom. A
  // line through integer vertices may light the pixel on either side.
  LitBox box = litBox();
  EXPECT_NEAR(box.left, 10, 1);
  EXPECT_NEAR(box.right, 30, 1);
  EXPECT_NEAR(box.top, static_cast<int>(kHeight) - 5, 1);
  EXPECT_NEAR(box.bottom, static_cast<int>(kHeight) - 20, 1);
  EXPECT_EQ(at(box.left, 17), kRed);
  EXPECT_EQ(at(20, 17), kBackground) << "the band is an outline, not a fill";
}

TEST_F(ZoomBandTest, ASinglePointDrawsNothingAndALineStaysALine) {
  drag({12, 12}, {12, 12});
  EXPECT_TRUE(nothingLit());

  drag({15, 5}, {15, 20});
  LitBox box = litBox();
  EXPECT_EQ(box.left, box.right) << "a band without width is one column";
  EXPECT_NEAR(box.left, 15, 1);
}

}  // namespace
