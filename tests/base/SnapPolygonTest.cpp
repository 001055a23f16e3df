/*
 * Builds polygons and rectangles point by point and compares the return code, point count, closed
 * flag and stored positions with expected values. Polygon vertices go in through
 * snap_fixtures::AddVertex, which picks the edition's rule, so expectations that depend on
 * crossing edges switch on kRefusesCrossings; rectangle corners go through AddPosToRect in either
 * edition. The move tests hand UpdatePolygonPos an origin shape and an offset, and the new points
 * come from that origin rather than from the shape being moved.
 */
#include <EditionFeatures.h>
#include <gtest/gtest.h>

#include <vector>

#include "SnapPolygon.h"
#include "base/SnapVertexRule.h"

// The shape record's rules for adding vertices and corners, closing on the first vertex, and moving
// a closed shape per axis.

namespace {

void ExpectPoint(_MX_SnapPoint actual, _MX_SnapPoint expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
}

// Without the newer snap model a vertex whose edge crosses or touches an earlier edge is refused.
constexpr bool kRefusesCrossings = !LB_FEATURE_NEWER_SNAP;

// Three vertices leave the shape open. The first edge runs along y = 0.1 from x = 0.1 to 0.5,
// which is why a nearby point such as (0.108, 0.1) touches it.
const std::vector<_MX_SnapPoint> kTriangle = {{0.1f, 0.1f}, {0.5f, 0.1f}, {0.5f, 0.5f}};

// The shape first takes the held points under the two limits, then next is added with the wide
// flag. A result of 0 means accepted and -1 refused; count and closed describe the shape after
// that last call.
struct CloseCase {
  char const* name;
  std::vector<_MX_SnapPoint> held;
  unsigned closeMin;
  int pointMax;
  _MX_SnapPoint next;
  bool wide;
  int result;
  int count;
  bool closed;
};

// x grows by 0.04 per vertex while y alternates between 0.2 and 0.4, so the zigzag does not cross
// itself and each vertex is accepted. Twenty vertices end at (0.86, 0.4), still inside the unit
// range and far from the first one.
std::vector<_MX_SnapPoint> Vertices(int count) {
  std::vector<_MX_SnapPoint> vertices;
  for (int index = 0; index < count; ++index) {
    vertices.push_back({0.1f + 0.04f * static_cast<float>(index), index % 2 == 0 ? 0.2f : 0.4f});
  }
  return vertices;
}

TEST(SnapPolygonTest, VerticesCloseNearTheFirstOneAsTheLimitsAllow) {
  // clang-format off
  const std::vector<CloseCase> cases = {
      {"fourth point within 0.005 closes", kTriangle, 4, 21, {0.103f, 0.1f}, false, 0, 4, true},
      {"before the closing minimum", kTriangle, 5, 21, {0.103f, 0.1f}, false, -1, 3, false},
      {"0.008 away closes when wide", kTriangle, 4, 21, {0.108f, 0.1f}, true, 0, 4, true},
      // That vertex lies on the first edge.
      {"0.008 away is a vertex when not wide", kTriangle, 4, 21, {0.108f, 0.1f}, false, kRefusesCrossings ? -1 : 0, kRefusesCrossings ? 3 : 4, false},
      {"third point near the first is a vertex", {{0.1f, 0.1f}, {0.5f, 0.1f}}, 4, 21, {0.101f, 0.1f}, false, 0, 3, false},
      {"last slot refuses a far point", Vertices(20), 4, 21, {0.9f, 0.9f}, false, -1, 20, false},
      // The closing edge runs across the zigzag.
      {"last slot takes the closing point", Vertices(20), 4, 21, {0.1f, 0.2f}, false, kRefusesCrossings ? -1 : 0, kRefusesCrossings ? 20 : 21, !kRefusesCrossings},
      {"last slot closes below the minimum", Vertices(3), 9, 4, {0.1f, 0.2f}, false, 0, 4, true},
      {"full shape", {{0.1f, 0.2f}, {0.14f, 0.4f}, {0.1f, 0.2f}}, 4, 3, {0.5f, 0.5f}, false, -1, 3, true},
  };
  // clang-format on
  for (CloseCase const& c : cases) {
    SCOPED_TRACE(c.name);
    CSnapPolygon shape;
    shape.SetPolygonCloseMin(c.closeMin);
    shape.SetPolygonPointMax(c.pointMax);
    // Every held point has to be accepted, or the last call would be judged on the wrong shape. In
    // the "full shape" case the third held point already closes it by taking the last of three
    // slots.
    for (_MX_SnapPoint const& point : c.held) {
      ASSERT_EQ(snap_fixtures::AddVertex(shape, point, false), 0);
    }
    EXPECT_EQ(snap_fixtures::AddVertex(shape, c.next, c.wide), c.result);
    EXPECT_EQ(shape.GetPolygPointNum(), c.count);
    EXPECT_EQ(shape.GetPolygonIsClosed(), c.closed);
    // A closing point is stored as an exact copy of the first vertex: (0.103, 0.1) goes in, yet
    // both the last point and the last position read (0.1, 0.1).
    if (c.closed) {
      ExpectPoint(shape.GetPolygonPoint(c.count - 1), c.held.front());
      ExpectPoint(shape.GetPolygonLastPos(), c.held.front());
    }
  }
}

TEST(SnapPolygonTest, ClosedShapeWithFreeSlotsTakesMorePoints) {
  CSnapPolygon shape;
  for (_MX_SnapPoint const& point : kTriangle) snap_fixtures::AddVertex(shape, point, false);
  ASSERT_EQ(snap_fixtures::AddVertex(shape, {0.1f, 0.1f}, false), 0);
  // Without the newer model the next edge would start on the first one, so it is refused.
  EXPECT_EQ(snap_fixtures::AddVertex(shape, {0.7f, 0.7f}, false), kRefusesCrossings ? -1 : 0);
  // The closed triangle holds four points, three vertices and the closing copy. An accepted extra
  // point makes five, and a refused one leaves the count alone.
  EXPECT_EQ(shape.GetPolygPointNum(), kRefusesCrossings ? 4 : 5);
  ExpectPoint(shape.GetPolygonFirstPos(), {0.1f, 0.1f});
}

TEST(SnapPolygonTest, FourthCornerClosesARectangleAndAFullOneIgnoresMore) {
  CSnapPolygon shape;
  shape.SetPolygonPointMax(5);
  const std::vector<_MX_SnapPoint> corners = {{0.1f, 0.1f}, {0.4f, 0.1f}, {0.4f, 0.3f}, {0.1f, 0.3f}, {0.1f, 0.1f}};
  for (std::size_t index = 0; index < corners.size(); ++index) {
    EXPECT_EQ(shape.AddPosToRect(corners[index]), 0);
    EXPECT_EQ(shape.GetPolygonIsClosed(), index >= 3) << index;
  }
  // Unlike a refused polygon vertex, which returns -1, a corner beyond the limit still returns 0,
  // so a caller has to look at the count to notice that it was dropped.
  EXPECT_EQ(shape.AddPosToRect({0.9f, 0.9f}), 0);
  EXPECT_EQ(shape.GetPolygPointNum(), 5) << "the sixth corner is ignored";
  ExpectPoint(shape.GetPolygonFirstPos(), {0.1f, 0.1f});
  ExpectPoint(shape.GetPolygonLastPos(), {0.1f, 0.1f});
  // Five points make 0 to 4 the valid indexes. One step outside on either side gives the fixed
  // point (0.000001, 0.000001), not an error.
  ExpectPoint(shape.GetPolygonPoint(-1), {0.000001f, 0.000001f});
  ExpectPoint(shape.GetPolygonPoint(5), {0.000001f, 0.000001f});

  shape.ClearAllPoints();
  EXPECT_EQ(shape.GetPolygPointNum(), 0);
  EXPECT_FALSE(shape.GetPolygonIsClosed());
  // A limit that is too large or negative ends up as 21.
  for (int limit : {100, -1}) {
    shape.SetPolygonPointMax(limit);
    EXPECT_EQ(shape.GetPolygonPointMax(), 21u);
  }
}

// Corners run left-top, right-top, right-bottom, left-bottom and back to the first, so point 0 is
// (left, top) and point 2 is (right, bottom). The move tests depend on these indexes.
CSnapPolygon ClosedSquare(float left, float top, float right, float bottom) {
  CSnapPolygon shape;
  for (_MX_SnapPoint corner : {_MX_SnapPoint{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}) {
    shape.AddPosToRect(corner);
  }
  return shape;
}

struct MoveCase {
  char const* name;
  CSnapPolygon origin;
  _MX_SnapPoint delta;
  bool moved;
  _MX_SnapPoint firstPoint;
};

// The square spans x 0.5 to 0.9 and y 0.3 to 0.5, and each axis is judged by itself. An offset of
// (0.2, 0.1) would take x to 1.1, so x stays while y moves from 0.3 to 0.4; the call returns true
// if at least one axis moved.
TEST(SnapPolygonTest, ClosedShapeMovesOnEachAxisThatStaysInside) {
  const CSnapPolygon square = ClosedSquare(0.5f, 0.3f, 0.9f, 0.5f);
  CSnapPolygon open;
  for (_MX_SnapPoint const& point : kTriangle) snap_fixtures::AddVertex(open, point, false);
  const std::vector<MoveCase> cases = {
      {"both axes", square, {0.05f, 0.1f}, true, {0.55f, 0.4f}},
      {"x would leave: y only", square, {0.2f, 0.1f}, true, {0.5f, 0.4f}},
      {"y would leave: x only", square, {-0.1f, 0.6f}, true, {0.4f, 0.3f}},
      {"neither axis", ClosedSquare(0.5f, 0.3f, 0.9f, 0.95f), {0.2f, 0.1f}, false, {0.5f, 0.3f}},
      {"up to 1.0000001", square, {0.1f, 0.0f}, true, {0.6f, 0.3f}},
      {"an open origin", open, {0.01f, 0.01f}, false, {0.5f, 0.3f}},
  };
  for (MoveCase const& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy per case keeps one move from leaking into the next. With the open origin, point
    // 0 must stay at the square's (0.5, 0.3) instead of taking the triangle's first point.
    CSnapPolygon shape = square;
    EXPECT_EQ(shape.UpdatePolygonPos(c.origin, c.delta), c.moved);
    ExpectPoint(shape.GetPolygonPoint(0), c.firstPoint);
    {
      SCOPED_TRACE("the first position stays");
      ExpectPoint(shape.GetPolygonFirstPos(), {0.5f, 0.3f});
    }
  }
}

TEST(SnapPolygonTest, MoveTakesTheOriginsPointsAndNeedsItsCount) {
  CSnapPolygon shape = ClosedSquare(0.1f, 0.1f, 0.2f, 0.2f);
  const CSnapPolygon origin = ClosedSquare(0.3f, 0.3f, 0.4f, 0.4f);
  ASSERT_TRUE(shape.UpdatePolygonPos(origin, {0.0f, 0.5f}));
  // The result is the origin's point plus the offset, (0.4, 0.4 + 0.5), although the shape's own
  // point 2 was (0.2, 0.2).
  ExpectPoint(shape.GetPolygonPoint(2), {0.4f, 0.9f});

  CSnapPolygon larger = ClosedSquare(0.1f, 0.1f, 0.2f, 0.2f);
  // The extra corner gives this shape more points than the origin, so the move is refused even
  // though the offset would keep the origin's points inside.
  larger.AddPosToRect({0.3f, 0.3f});
  EXPECT_FALSE(larger.UpdatePolygonPos(origin, {0.1f, 0.1f}));

  CSnapPolygon empty;
  CSnapPolygon emptyOrigin;
  // The origin must count as closed even without points. An offset of 5 would push any real point
  // outside, but with none to test the move succeeds.
  emptyOrigin.SetPolygonIsClosed(true);
  EXPECT_TRUE(empty.UpdatePolygonPos(emptyOrigin, {5.0f, 5.0f})) << "nothing to move";
}

}  // namespace
