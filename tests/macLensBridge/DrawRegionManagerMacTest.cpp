/*
 * Checks what the region manager paints by loading a region document, drawing it on an 80 × 60
 * layer and reading pixels back. Tests go from loading, through optional mouse events, to painting
 * and pixel checks. Selection is the state that matters most: a freshly loaded outline, shelter or
 * quadrilateral region is expected to be current, and a click on empty ground clears that. The
 * checks cover outlines, grey fills, handles, grid lines, motion cells and a region still being
 * dragged.
 */
#include "DrawRegionManager_mac.h"

#include <gtest/gtest.h>

#include <string>

#include "OverlayPixelTest.h"
#include "base/RegionFixtures.h"

// The region editor's drawing on an OpenGL layer. The documents use a base resolution as large as
// the layer, so a region point (x, y) is the pixel (x, y) as OpenGL reads it (origin bottom left).

namespace {

using namespace overlay_pixels;
using namespace region_fixtures;

// Pixels are compared for exact equality, so a blended or slightly different shade counts as
// neither colour.
const Pixel kRed{255, 0, 0, 255};
const Pixel kGrey{100, 100, 100, 255};
constexpr unsigned kLayerWidth = 80;
constexpr unsigned kLayerHeight = 60;

// The resolution is written out as text and must change together with kLayerWidth and
// kLayerHeight, or region points no longer match pixels.
std::string RoiText(char const* displayMode, std::string const& regions) {
  return GeneralText(
      "<ROI><HorizontalResolution>80</HorizontalResolution><VerticalResolution>60</VerticalResolution></ROI>"
      "<DisplayMode>" +
      std::string(displayMode) + "</DisplayMode><DetectionRegionList>" + regions + "</DetectionRegionList>");
}

std::string RegionXml(std::initializer_list<Corner> corners) {
  return "<DetectionRegion>" + CoordinatesXml(corners) + "</DetectionRegion>";
}

// The rectangle from (20, 15) to (50, 45).
const std::string kRectangle = RegionXml({{20, 15}, {50, 15}, {50, 45}, {20, 45}});

// GoogleTest builds a new fixture for each test, so the manager's regions and selection never
// carry over from one test to the next. Within a test they persist between paints, which is what
// the selected and unselected comparisons rely on.
class RegionPixelTest : public OverlayPixelTest {
 protected:
  // A failed ASSERT leaves only this helper; the test itself goes on and paints whatever the
  // manager holds.
  void Load(std::string const& text) { ASSERT_EQ(regions.SetDrawContent(text.c_str()), 0); }
  void Paint() {
    draw([&] { regions.Draw(nullptr, kLayerWidth, kLayerHeight); }, kLayerWidth, kLayerHeight);
  }
  // A press and release outside every region leaves none current.
  void Deselect() {
    // The point (2, 2) must stay clear of the regions under test. It does for the rectangle and
    // the quadrilateral, but a region covering the whole layer would contain it.
    regions.MouseDown({2, 2}, kLayerWidth, kLayerHeight);
    regions.MouseUp({2, 2}, kLayerWidth, kLayerHeight);
  }
  // Scans the whole layer, so a count of zero proves that the colour appears nowhere, not just at
  // a few sampled points.
  int countOf(Pixel const& colour) const {
    int count = 0;
    for (int y = 0; y < static_cast<int>(kLayerHeight); ++y)
      for (int x = 0; x < static_cast<int>(kLayerWidth); ++x) count += at(x, y) == colour ? 1 : 0;
    return count;
  }
  // A line through integer vertices may light the pixel on either side.
  bool redNear(int x, int y) const { return at(x, y) == kRed || at(x - 1, y) == kRed || at(x, y - 1) == kRed; }
  // Allows one pixel on each side, since an edge on an integer coordinate may be rasterised into
  // either neighbouring pixel.
  void expectBox(LitBox const& box, int left, int bottom, int right, int top) const {
    EXPECT_NEAR(box.left, left, 1);
    EXPECT_NEAR(box.bottom, bottom, 1);
    EXPECT_NEAR(box.right, right, 1);
    EXPECT_NEAR(box.top, top, 1);
  }

  CDrawRegionManager_mac regions;
};

// The selected pass has to come first: loading makes the region current, and Deselect then clears
// it without loading again. Both passes expect the same box, so no handles may stick out, and the
// centre stays background.
TEST_F(RegionPixelTest, ATransparentRegionIsARedOutlineSelectedOrNot) {
  Load(RoiText("transparent", kRectangle));
  for (bool selected : {true, false}) {
    SCOPED_TRACE(selected ? "selected" : "not selected");
    if (!selected) Deselect();
    Paint();
    expectBox(litBox(), 20, 15, 50, 45);
    EXPECT_TRUE(redNear(20, 30));
    EXPECT_TRUE(redNear(35, 45));
    EXPECT_EQ(at(35, 30), kBackground);
    EXPECT_EQ(countOf(kGrey), 0);
  }
}

TEST_F(RegionPixelTest, AShelterRegionIsFilledGreyAndGetsEightHandlesWhenSelected) {
  Load(RoiText("shelter", kRectangle));
  Paint();
  EXPECT_EQ(at(35, 30), kGrey);
  EXPECT_TRUE(redNear(20, 30)) << "outline";
  // Handles reach 4 pixels beyond the rectangle: 20 - 4 = 16 and 15 - 4 = 11 at the low corner, 50
  // + 4 = 54 and 45 + 4 = 49 at the high one. The points below lie 2 pixels outside the edges,
  // inside each handle.
  expectBox(litBox(), 16, 11, 54, 49);
  const struct {
    const char* name;
    int x;
    int y;
  } handles[] = {{"top-left", 18, 47},    {"bottom-left", 18, 13},   {"top-right", 52, 47},  {"bottom-right", 52, 13},
                 {"left middle", 18, 30}, {"bottom middle", 35, 13}, {"top middle", 35, 47}, {"right middle", 52, 30}};
  for (auto const& handle : handles) {
    EXPECT_EQ(at(handle.x, handle.y), kRed) << handle.name;
  }
  EXPECT_EQ(at(18, 38), kBackground) << "no handle between the corner and the middle";

  Deselect();
  Paint();
  EXPECT_EQ(at(35, 30), kGrey);
  // Deselecting removes the outline as well as the handles, so the lit box shrinks back to the
  // rectangle itself.
  EXPECT_EQ(countOf(kRed), 0) << "unselected: the fill only";
  expectBox(litBox(), 20, 15, 50, 45);
}

// The corners are p0 to p3 in document order. Each handle is probed 2 pixels diagonally outwards
// from its corner, so p3 at (15, 45) is checked at (13, 47).
TEST_F(RegionPixelTest, ASelectedQuadrilateralGetsARedBorderAndFourCornerHandles) {
  Load(RoiText("quadrilateral", RegionXml({{20, 10}, {60, 15}, {55, 50}, {15, 45}})));
  Paint();
  EXPECT_EQ(at(38, 30), kGrey);
  EXPECT_EQ(at(13, 47), kRed) << "p3's handle, up and left of it";
  EXPECT_EQ(at(18, 8), kRed) << "p0's handle, down and left of it";
  EXPECT_EQ(at(57, 52), kRed) << "p2's handle, up and right of it";
  EXPECT_EQ(at(62, 13), kRed) << "p1's handle, down and right of it";
  EXPECT_EQ(at(12, 28), kBackground) << "no handle at an edge's middle";
  EXPECT_EQ(at(38, 54), kBackground);
  // Halfway along this edge, at x = 40, the height is 10 + 5 / 2 = 12.5, so either row may hold
  // the border.
  EXPECT_TRUE(redNear(40, 12) || redNear(40, 13)) << "the border p0-p1";

  Deselect();
  Paint();
  EXPECT_EQ(at(38, 30), kGrey);
  EXPECT_EQ(countOf(kRed), 0);
}

// Corners here are cell numbers, not pixels: (1, 1) to (5, 4) becomes 10 to 50 across and 10 to 40
// up.
TEST_F(RegionPixelTest, AGridRegionIsOutlinedWithItsInnerCellLinesAndNoHandles) {
  // 6 × 8 cells of 10 pixels; the region spans columns 1 to 5 and rows 1 to 4 (y up).
  Load(
      GeneralText("<RegionType>grid</RegionType><Grid><rowGranularity>6</rowGranularity>"
                  "<columnGranularity>8</columnGranularity></Grid><DetectionRegionList>" +
                  RegionXml({{1, 1}, {5, 1}, {5, 4}, {1, 4}}) + "</DetectionRegionList>"));
  regions.SetDrawRegionStatus(true);
  regions.MouseDown({70, 5}, kLayerWidth, kLayerHeight);  // the grid has no current region to show
  regions.MouseUp({70, 5}, kLayerWidth, kLayerHeight);
  Paint();
  expectBox(litBox(), 10, 10, 50, 40);
  // The probes at y = 25 and x = 35 lie midway between lines of the other direction, so a crossing
  // line cannot make them pass.
  for (int x : {20, 30, 40}) EXPECT_TRUE(redNear(x, 25)) << "vertical line at " << x;
  for (int y : {20, 30}) EXPECT_TRUE(redNear(35, y)) << "horizontal line at " << y;
  EXPECT_EQ(at(25, 25), kBackground) << "inside a cell";
  EXPECT_EQ(countOf(kGrey), 0);
}

// With all 8 columns and 6 rows covered, inner lines are expected at x = 10 to 70 and y = 10 to
// 50.
TEST_F(RegionPixelTest, AGridRegionOverTheWholeGridDrawsEveryInnerLine) {
  Load(
      GeneralText("<RegionType>grid</RegionType><Grid><rowGranularity>6</rowGranularity>"
                  "<columnGranularity>8</columnGranularity></Grid><DetectionRegionList>" +
                  RegionXml({{0, 0}, {8, 0}, {8, 6}, {0, 6}}) + "</DetectionRegionList>"));
  Paint();
  for (int x = 10; x < 80; x += 10) EXPECT_TRUE(redNear(x, 25)) << "vertical line at " << x;
  for (int y = 10; y < 60; y += 10) EXPECT_TRUE(redNear(35, y)) << "horizontal line at " << y;
  EXPECT_EQ(at(75, 25), kBackground) << "no line past the last cell boundary";
}

TEST_F(RegionPixelTest, AMoveDetectionGridOutlinesItsSetCellsOnly) {
  auto moveText = [](std::string const& gridMap) {
    return kDeclaration +
           "<MoveDetection><Grid><rowGranularity>6</rowGranularity><columnGranularity>8</columnGranularity></Grid>"
           "<gridMap>" +
           gridMap + "</gridMap></MoveDetection>";
  };
  Load(moveText(""));
  Paint();
  EXPECT_TRUE(nothingLit());

  // Row 1 column 1 and row 3 column 5, rows counted from the top.
  Load(moveText("000000400000000000040000"));
  Paint();
  // Rows count from the top but pixels from the bottom: row 1 covers y 40 to 50 and row 3 covers
  // 20 to 30. With columns 1 and 5 the two cells together span x 10 to 60.
  expectBox(litBox(), 10, 20, 60, 50);
  EXPECT_TRUE(redNear(10, 45));
  EXPECT_TRUE(redNear(55, 30));
  EXPECT_EQ(at(15, 45), kBackground) << "a cell is an outline";
  EXPECT_EQ(at(35, 35), kBackground) << "unset cells are not drawn";
}

// The first paint happens before the button is released, so it shows the region while it is still
// being dragged; the second shows it after the release has stored it.
TEST_F(RegionPixelTest, ARegionBeingDrawnIsShownAsSelected) {
  Load(RoiText("shelter", ""));
  regions.SetDrawRegionStatus(true);
  regions.MouseDown({20, 15}, kLayerWidth, kLayerHeight);
  regions.MouseDragEx({21, 16}, kLayerWidth, kLayerHeight);
  regions.MouseDragEx({50, 45}, kLayerWidth, kLayerHeight);
  Paint();
  EXPECT_EQ(at(35, 30), kGrey);
  EXPECT_EQ(at(18, 47), kRed) << "its top-left handle";

  regions.MouseUp({50, 45}, kLayerWidth, kLayerHeight);
  Paint();
  EXPECT_EQ(at(18, 47), kRed) << "added and current";
}

// The region equals the layer, so handles placed outside its edges have no room. The fill must
// still appear, and the left outline must land in column 0 or 1 instead of being lost at the
// border.
TEST_F(RegionPixelTest, ARegionWhoseHandlesFallOutsideTheLayerIsStillDrawn) {
  Load(RoiText("shelter", RegionXml({{0, 0}, {80, 0}, {80, 60}, {0, 60}})));
  Paint();
  EXPECT_EQ(at(40, 30), kGrey);
  EXPECT_TRUE(redNear(1, 30)) << "the outline pulled inside the layer";
}

}  // namespace
