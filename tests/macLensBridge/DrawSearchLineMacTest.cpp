/*
 * Replays mouse clicks into the snap manager and checks the pixels that its search-line pass
 * paints. Each row clears the earlier clicks, sets a point limit, feeds its clicks in order and
 * paints once, then probes the edges, the places that must stay free of line colour, and the dots.
 * The rows share one manager, so the clearing and the limit have to come before the clicks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SnapPixelTest.h"

// The drawing of the search line on a 400 × 400 layer.

namespace {

using namespace snap_pixels;

TEST_F(SnapPixelTest, TheSearchLineJoinsItsDotsAndClosesOnceFullWithThreePointsOrMore) {
  const DrawPoint a{100, 100};
  const DrawPoint b{300, 100};
  const DrawPoint c{300, 300};
  const DrawPoint d{100, 300};
  struct Row {
    char const* name;
    // Number of clicks that makes the line full; the next click starts a new line, so with limit 2
    // the clicks a, b, c leave only the dot at c.
    int limit;
    std::vector<DrawPoint> clicks;
    std::vector<DrawPoint> onLines;
    std::vector<DrawPoint> offLines;
    std::vector<DrawPoint> dots;  // pixels that only a dot reaches
  };
  // clang-format off
  const Row rows[] = {
      {"limit 4, full: a closed quadrilateral", 4, {a, b, c, d}, {{200, 100}, {300, 200}, {200, 300}, {100, 200}}, {{200, 200}}, {{98, 98}, {302, 98}, {302, 302}, {98, 302}}},
      {"limit 4, three points: open", 4, {a, b, c}, {{200, 100}, {300, 200}}, {{200, 200}, {100, 200}}, {{98, 98}}},
      {"limit 4, fifth click: one point", 4, {a, b, c, d, {200, 200}}, {}, {{200, 100}, {150, 150}}, {{202, 202}}},
      {"limit 3, full: a closed triangle", 3, {a, b, c}, {{200, 100}, {300, 200}, {200, 200}}, {}, {{98, 98}}},
      {"limit 2, full: one segment", 2, {a, b}, {{200, 100}}, {{200, 200}}, {{98, 98}, {302, 98}}},
      {"limit 2, third click: one point", 2, {a, b, c}, {}, {{200, 100}, {300, 200}}, {{302, 302}}},
  };
  // clang-format on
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
    // These probes sit 2 pixels diagonally off a corner, for example (98, 98) for (100, 100), so a
    // thin edge alone cannot satisfy them.
    for (DrawPoint const& p : row.dots) EXPECT_EQ(window(p.x, p.y), kYellow) << p.x << ", " << p.y;
  }
}

}  // namespace
