/*
 * Decides whether a window point is inside a closed shape by counting the edges met by a
 * horizontal segment from the point to x = 0. Contains converts the point and walks the edges,
 * SegmentIntersect judges each from four GetDirection values, and OnSegment settles the cases
 * where one is zero.
 */
#include "SnapShapeInside.h"

#include <algorithm>

#include "SnapEdit.h"

namespace {

// A closed shape needs its closing copy and at least three vertices to have an inside.
constexpr int kFewestInsidePoints = 4;

}  // namespace

namespace SnapShapeInside {

double GetDirection(_MX_SnapPoint const& a, _MX_SnapPoint const& b, _MX_SnapPoint const& c) {
  // The sign gives the side of line a-b: with a (0, 0) and b (1, 0), c (0, 1) gives -1 and c (0,
  // -1) gives 1.
  const float cross = (c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x);
  return cross;
}

bool OnSegment(_MX_SnapPoint const& a, _MX_SnapPoint const& b, _MX_SnapPoint const& c) {
  return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
         c.y <= std::max(a.y, b.y);
}

bool SegmentIntersect(_MX_SnapPoint const& p1, _MX_SnapPoint const& p2, _MX_SnapPoint const& p3,
                      _MX_SnapPoint const& p4) {
  const double d1 = GetDirection(p3, p4, p1);
  const double d2 = GetDirection(p3, p4, p2);
  const double d3 = GetDirection(p1, p2, p3);
  const double d4 = GetDirection(p1, p2, p4);
  if (d1 * d2 < 0 && d3 * d4 < 0) {
    return true;
  }
  // Zero only puts an end on the other segment's endless line, so the box test must confirm it.
  return (d1 == 0 && OnSegment(p3, p4, p1)) || (d2 == 0 && OnSegment(p3, p4, p2)) ||
         (d3 == 0 && OnSegment(p1, p2, p3)) || (d4 == 0 && OnSegment(p1, p2, p4));
}

bool Contains(CSnapPolygon const& shape, DrawPoint const& point, unsigned width, unsigned height) {
  if (!shape.GetPolygonIsClosed() || shape.GetPolygPointNum() < kFewestInsidePoints ||
      SnapEdit::HasZeroSide(width, height)) {
    return false;
  }
  const _MX_SnapPoint p = DrawCoordinates::WindowToSnapPoint(point, width, height);
  const _MX_SnapPoint leftEdge{0.0f, p.y};
  int crossings = 0;
  // The closing copy supplies the last edge: a triangle holds 4 points and gives 3 edges.
  for (int index = 0; index + 1 < shape.GetPolygPointNum(); ++index) {
    if (SegmentIntersect(p, leftEdge, shape.GetPolygonPoint(index), shape.GetPolygonPoint(index + 1))) {
      ++crossings;
    }
  }
  return crossings % 2 == 1;
}

}  // namespace SnapShapeInside
