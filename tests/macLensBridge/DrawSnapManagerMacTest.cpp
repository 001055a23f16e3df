#include <GL/gl.h>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "SnapPixelTest.h"

// The snap manager's label rule, its point sort, what every drawing pass leaves behind, and the
// search line on a 400 × 400 layer.

namespace {

using namespace snap_pixels;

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
  CDrawSnapManager_mac::sortEdfPoints(points, 5);
  const std::vector<DrawPoint> sorted(std::begin(points), std::end(points));
  EXPECT_EQ(sorted, (std::vector<DrawPoint>{{1, 1}, {2, 1}, {9, 2}, {0, 2}, {5, 3}}));
}

TEST_F(SnapPixelTest, EveryPassReleasesItsFontAndTheManagersLock) {
  CSnapPolygon shape;
  shape.SetPolygonId(1);
  shape.SetPolygonType(SNAP_POLYGON_POLYGON);
  for (DrawPoint const& vertex : {DrawPoint{100, 100}, DrawPoint{200, 100}, DrawPoint{150, 200}, DrawPoint{100, 100}}) {
    shape.AddPosToPolygonEx(Normalised(vertex), false);
  }
  shape.SetPolygonTips("AB");
  snap.polygons().AddPolygon(shape);
  snap.lines().AddLine(LineBetween(1, SNAP_LINE_NORMAL, {50, 300}, {350, 300}, "AB"));
  snap.lines().AddLine(LineBetween(2, SNAP_LINE_CROSS, {50, 350}, {350, 350}, "CD"));
  snap.points().AddPoint(SNAP_POINT_CIRCLE, {0.5f, 0.5f}, kShapeColor);
  snap.MouseDown_DrawLine({20, 20}, kSide, kSide);
  const auto countLists = [] {
    int count = 0;
    for (GLuint list = 1; list < 1024; ++list) count += glIsList(list) ? 1 : 0;
    return count;
  };
  const struct {
    char const* name;
    void (CDrawSnapManager_mac::*pass)(void*, unsigned, unsigned);
  } passes[] = {{"polygons", &CDrawSnapManager_mac::DrawPolygon},
                {"lines", &CDrawSnapManager_mac::DrawLine},
                {"detection lines", &CDrawSnapManager_mac::DrawDetectLine},
                {"points", &CDrawSnapManager_mac::DrawPoint_GDI},
                {"search line", &CDrawSnapManager_mac::DrawGeneralLine_GDI},
                {"nothing", &CDrawSnapManager_mac::Draw}};
  for (auto const& pass : passes) {
    SCOPED_TRACE(pass.name);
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

TEST_F(SnapPixelTest, TheSearchLineJoinsItsDotsAndClosesOnceFullWithThreePointsOrMore) {
  const DrawPoint a{100, 100};
  const DrawPoint b{300, 100};
  const DrawPoint c{300, 300};
  const DrawPoint d{100, 300};
  struct Row {
    char const* name;
    int limit;
    std::vector<DrawPoint> clicks;
    std::vector<DrawPoint> onLines;
    std::vector<DrawPoint> offLines;
    std::vector<DrawPoint> dots;  // pixels that only a dot reaches
  };
  const Row rows[] = {
      {"limit 4, full: a closed quadrilateral", 4, {a, b, c, d}, {{200, 100}, {300, 200}, {200, 300}, {100, 200}},
       {{200, 200}}, {{98, 98}, {302, 98}, {302, 302}, {98, 302}}},
      {"limit 4, three points: open", 4, {a, b, c}, {{200, 100}, {300, 200}}, {{200, 200}, {100, 200}}, {{98, 98}}},
      {"limit 4, fifth click: one point", 4, {a, b, c, d, {200, 200}}, {}, {{200, 100}, {150, 150}}, {{202, 202}}},
      {"limit 3, full: a closed triangle", 3, {a, b, c}, {{200, 100}, {300, 200}, {200, 200}}, {}, {{98, 98}}},
      {"limit 2, full: one segment", 2, {a, b}, {{200, 100}}, {{200, 200}}, {{98, 98}, {302, 98}}},
      {"limit 2, third click: one point", 2, {a, b, c}, {}, {{200, 100}, {300, 200}}, {{302, 302}}},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    snap.ClearDrawLineInfo();
    snap.SetDrawLinePointNum(row.limit);
    for (DrawPoint const& click : row.clicks) snap.MouseDown_DrawLine(click, kSide, kSide);
    paint([](SnapDrawProbe& manager, unsigned width, unsigned height) {
      manager.DrawGeneralLine_GDI(nullptr, width, height);
    });
    for (DrawPoint const& p : row.onLines) EXPECT_TRUE(colorNear(p.x, p.y, kYellow)) << p.x << ", " << p.y;
    for (DrawPoint const& p : row.offLines) EXPECT_FALSE(colorNear(p.x, p.y, kYellow)) << p.x << ", " << p.y;
    for (DrawPoint const& p : row.dots) EXPECT_EQ(window(p.x, p.y), kYellow) << p.x << ", " << p.y;
  }
}

}  // namespace
