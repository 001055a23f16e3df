/*
 * Checks two pure helpers, the label box and the point sort, and then runs the manager's drawing
 * passes one after another over the same content. After each pass no display list may remain and
 * the manager's lock must be free. Each pass except the plain Draw must also light pixels, which
 * shows that the clean-up was tested after real drawing.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "SnapPixelTest.h"
#include "base/SnapVertexRule.h"

// The snap manager's label rule, its point sort and what every drawing pass leaves behind on a
// 400 × 400 layer.

namespace {

using namespace snap_pixels;

// Two cells of 10 are 20 wide, so the box runs 10 to each side of x 140 and downwards from y 140.
// In the last row the product and the bottom edge exceed int, and the edges are held at the limits
// instead of wrapping.
TEST(SnapLabelRuleTest, TheBoxIsCentredOnTheAnchorAndEmptyForNoCellsOrText) {
  const struct {
    DrawPoint anchor;
    int cellWidth, cellHeight, length;
    DrawRect box;
  } rows[] = {
      {{140, 140}, 10, 15, 2, {130, 140, 150, 155}},
      {{150, 100}, 16, 32, 1, {142, 100, 158, 132}},
      {{100, 50}, 7, 15, 3, {90, 50, 110, 65}},  // half of 21, truncated
      {{100, 50}, 0, 15, 3, {}},
      {{100, 50}, 10, -1, 3, {}},
      {{100, 50}, 10, 15, 0, {}},
      {{0, INT_MAX - 5}, 16, 32, INT_MAX, {-INT_MAX, INT_MAX - 5, INT_MAX, INT_MAX}},  // kept in range
  };
  for (auto const& row : rows) {
    EXPECT_EQ(CDrawSnapManager_mac::GetDrawTextRect(row.anchor, row.cellWidth, row.cellHeight, row.length, 400, 400),
              row.box)
        << row.cellWidth << " x " << row.cellHeight << ", " << row.length;
  }
}

TEST(SnapPointSortTest, PointsAreSortedByYAndPointsOfEqualYKeepTheirOrder) {
  DrawPoint points[] = {{5, 3}, {1, 1}, {9, 2}, {2, 1}, {0, 2}};
  // (1, 1) precedes (2, 1) in the input and must still do so afterwards, as must (9, 2) and (0,
  // 2); an unstable sort could swap them.
  CDrawSnapManager_mac::sortEdfPoints(points, 5);
  const std::vector<DrawPoint> sorted(std::begin(points), std::end(points));
  EXPECT_EQ(sorted, (std::vector<DrawPoint>{{1, 1}, {2, 1}, {9, 2}, {0, 2}, {5, 3}}));
}

TEST_F(SnapPixelTest, EveryPassReleasesItsFontAndTheManagersLock) {
  CSnapPolygon shape;
  shape.SetPolygonId(1);
  shape.SetPolygonType(SNAP_POLYGON_POLYGON);
  // The fourth vertex repeats the first, which closes the triangle.
  for (DrawPoint const& vertex : {DrawPoint{100, 100}, DrawPoint{200, 100}, DrawPoint{150, 200}, DrawPoint{100, 100}}) {
    snap_fixtures::AddVertex(shape, Normalised(vertex), false);
  }
  shape.SetPolygonTips("AB");
  snap.polygons().AddPolygon(shape);
  snap.lines().AddLine(LineBetween(1, SNAP_LINE_NORMAL, {50, 300}, {350, 300}, "AB"));
  snap.lines().AddLine(LineBetween(2, SNAP_LINE_CROSS, {50, 350}, {350, 350}, "CD"));
#if LB_FEATURE_SNAP_POINTS
  snap.points().AddPoint(SNAP_POINT_CIRCLE, {0.5f, 0.5f}, kShapeColor);
#endif
#if LB_FEATURE_SEARCH_LINES
  snap.MouseDown_DrawLine({20, 20}, kSide, kSide);
#endif
  const auto countLists = [] {
    int count = 0;
    // glIsList asks the current context, so the count is taken inside the paint callback, straight
    // after the pass.
    for (GLuint list = 1; list < 1024; ++list) count += glIsList(list) ? 1 : 0;
    return count;
  };
  const struct {
    char const* name;
    void (CDrawSnapManager_mac::*pass)(void*, unsigned, unsigned);
  } passes[] = {
    {"polygons", &CDrawSnapManager_mac::DrawPolygon},
    {"lines", &CDrawSnapManager_mac::DrawLine},
    {"detection lines", &CDrawSnapManager_mac::DrawDetectLine},
#if LB_FEATURE_SNAP_POINTS
    {"points", &CDrawSnapManager_mac::DrawPoint_GDI},
#endif
#if LB_FEATURE_SEARCH_LINES
    {"search line", &CDrawSnapManager_mac::DrawGeneralLine_GDI},
#endif
    {"nothing", &CDrawSnapManager_mac::Draw}
  };
  for (auto const& pass : passes) {
    SCOPED_TRACE(pass.name);
    // Starts at -1 so that a callback that never runs fails the check for 0.
    int lists = -1;
    paint([&](SnapDrawProbe& manager, unsigned width, unsigned height) {
      (manager.*pass.pass)(nullptr, width, height);
      lists = countLists();
    });
    EXPECT_EQ(lists, 0);
    EXPECT_TRUE(snap.lockIsFree());
    EXPECT_EQ(nothingLit(), pass.pass == &CDrawSnapManager_mac::Draw);
  }
}

}  // namespace
