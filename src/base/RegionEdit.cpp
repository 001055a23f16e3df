#include "RegionEdit.h"

#include <algorithm>
#include <array>
#include <climits>

#include "RegionDragBounds.h"

namespace RegionEdit {

namespace {

using Corners = std::array<RegionPoint, CDetectionRegion::kCornerCount>;

Corners WideCorners(CDetectionRegion const& region) {
  Corners corners;
  for (int index = 0; index < CDetectionRegion::kCornerCount; ++index) {
    corners[index] = {region.GetCoordinate(index).x, region.GetCoordinate(index).y};
  }
  return corners;
}

long long Cross(RegionPoint const& u, RegionPoint const& v) { return u.x * v.y - u.y * v.x; }

RegionPoint Minus(RegionPoint const& a, RegionPoint const& b) { return {a.x - b.x, a.y - b.y}; }

// cross(to - from, point - from): 0 or more when point lies left of (or on) the edge from → to.
long long SideOfEdge(RegionPoint const& from, RegionPoint const& to, RegionPoint const& point) {
  return Cross(Minus(to, from), Minus(point, from));
}

// The places a handle is measured from.
enum Anchor { P0X, P0Y, P1X, P1Y, P2X, P2Y, P3X, P3Y, MID_X, MID_LEFT_Y, MID_RIGHT_Y, ANCHOR_COUNT };

// Which ends of the ±6 span around an anchor count.
enum class Span { ClosedOpen, OpenClosed, Closed };

struct HandleZone {
  unsigned code;
  Anchor x;
  Span xSpan;
  Anchor y;
  Span ySpan;
};

// In the order they are tested: the first zone that holds the pointer answers.
constexpr HandleZone kHandleZones[] = {
    {REGION_HIT_TOP_LEFT, P3X, Span::ClosedOpen, P3Y, Span::OpenClosed},
    {REGION_HIT_TOP, MID_X, Span::Closed, P3Y, Span::OpenClosed},
    {REGION_HIT_TOP_RIGHT, P2X, Span::OpenClosed, P2Y, Span::OpenClosed},
    {REGION_HIT_LEFT, P3X, Span::ClosedOpen, MID_LEFT_Y, Span::Closed},
    {REGION_HIT_RIGHT, P2X, Span::OpenClosed, MID_RIGHT_Y, Span::Closed},
    {REGION_HIT_BOTTOM_LEFT, P0X, Span::ClosedOpen, P0Y, Span::ClosedOpen},
    {REGION_HIT_BOTTOM, MID_X, Span::Closed, P1Y, Span::ClosedOpen},
    {REGION_HIT_BOTTOM_RIGHT, P1X, Span::OpenClosed, P1Y, Span::ClosedOpen},
};

bool InSpan(long long value, long long anchor, Span span) {
  const long long low = anchor - kHandleTolerance;
  const long long high = anchor + kHandleTolerance;
  switch (span) {
    case Span::ClosedOpen:
      return low <= value && value < high;
    case Span::OpenClosed:
      return low < value && value <= high;
    case Span::Closed:
      break;
  }
  return low <= value && value <= high;
}

std::array<long long, ANCHOR_COUNT> Anchors(Corners const& p) {
  return {p[0].x,
          p[0].y,
          p[1].x,
          p[1].y,
          p[2].x,
          p[2].y,
          p[3].x,
          p[3].y,
          (p[3].x + p[2].x) / 2,
          (p[3].y + p[0].y) / 2,
          (p[1].y + p[2].y) / 2};
}

bool InsideRectangle(Corners const& p, RegionPoint const& c) {
  return p[3].x <= c.x && c.x <= p[1].x && p[1].y <= c.y && c.y <= p[3].y;
}

// Left of or on every edge of the counter-clockwise quadrilateral.
bool InsideQuadrilateral(Corners const& p, RegionPoint const& c) {
  return SideOfEdge(p[3], p[0], c) >= 0 && SideOfEdge(p[2], p[3], c) >= 0 && SideOfEdge(p[0], p[1], c) >= 0 &&
         SideOfEdge(p[1], p[2], c) >= 0;
}

// Which axes of each corner follow a drag.
enum Axes : unsigned { NONE = 0, X = 1, Y = 2, XY = 3 };
using CornerAxes = std::array<unsigned, CDetectionRegion::kCornerCount>;

// By hit code, the corners p0 to p3 of a rectangle (display modes 0 and 1).
constexpr CornerAxes kRectangleDrag[] = {
    {NONE, NONE, NONE, NONE},  // none
    {X, NONE, NONE, X},        // left edge
    {X, NONE, Y, XY},          // top-left corner
    {XY, Y, NONE, X},          // bottom-left corner
    {NONE, X, X, NONE},        // right edge
    {NONE, X, XY, Y},          // top-right corner
    {Y, XY, X, NONE},          // bottom-right corner
    {NONE, NONE, Y, Y},        // top edge
    {Y, Y, NONE, NONE},        // bottom edge
    {XY, XY, XY, XY},          // inside
};

// A quadrilateral moves one corner (or all of them) and has no edge handles in effect.
CornerAxes QuadrilateralDrag(unsigned hitCode) {
  switch (hitCode) {
    case REGION_HIT_BOTTOM_LEFT:
      return {XY, NONE, NONE, NONE};
    case REGION_HIT_BOTTOM_RIGHT:
      return {NONE, XY, NONE, NONE};
    case REGION_HIT_TOP_RIGHT:
      return {NONE, NONE, XY, NONE};
    case REGION_HIT_TOP_LEFT:
      return {NONE, NONE, NONE, XY};
    case REGION_HIT_INSIDE:
      return {XY, XY, XY, XY};
    default:
      return {NONE, NONE, NONE, NONE};
  }
}

// One shape test on the moved corner m: the sign of cross(p[u] - p[o], p[m] - p[o]).
struct ShapeTest {
  int u;
  int o;
};

struct CornerTests {
  unsigned hitCode;
  int corner;
  bool notNegative;  // the tests need >= 0; otherwise <= 0
  ShapeTest tests[3];
};

// In the order A, B, C.
constexpr CornerTests kQuadrilateralTests[] = {
    {REGION_HIT_BOTTOM_LEFT, 0, false, {{1, 3}, {2, 3}, {1, 2}}},
    {REGION_HIT_BOTTOM_RIGHT, 1, false, {{3, 0}, {2, 0}, {2, 3}}},
    {REGION_HIT_TOP_RIGHT, 2, false, {{3, 0}, {3, 1}, {0, 1}}},
    {REGION_HIT_TOP_LEFT, 3, true, {{2, 0}, {2, 1}, {1, 0}}},
};

int SaturatingAdd(int value, long long delta) {
  return static_cast<int>(std::clamp<long long>(value + delta, INT_MIN, INT_MAX));
}

CDetectionRegion MoveCorners(CDetectionRegion const& region, CornerAxes const& axes, _RegionCoordinates const& delta) {
  CDetectionRegion moved = region;
  for (int index = 0; index < CDetectionRegion::kCornerCount; ++index) {
    const _RegionCoordinates corner = region.GetCoordinate(index);
    moved.SetCoordinate(index, (axes[index] & X) != 0 ? SaturatingAdd(corner.x, delta.x) : corner.x,
                        (axes[index] & Y) != 0 ? SaturatingAdd(corner.y, -static_cast<long long>(delta.y)) : corner.y);
  }
  return moved;
}

// A test that fails puts the moved corner back where it was at the press; later tests see it there.
void KeepQuadrilateralShape(CDetectionRegion& shape, CDetectionRegion const& atPress, unsigned hitCode) {
  for (CornerTests const& entry : kQuadrilateralTests) {
    if (entry.hitCode != hitCode) {
      continue;
    }
    for (ShapeTest const& test : entry.tests) {
      const Corners p = WideCorners(shape);
      const long long side = Cross(Minus(p[test.u], p[test.o]), Minus(p[entry.corner], p[test.o]));
      if (entry.notNegative ? side < 0 : side > 0) {
        shape.SetCoordinate(entry.corner, atPress.GetCoordinate(entry.corner));
      }
    }
  }
}

}  // namespace

unsigned HoverHitCode(CDetectionRegion const& region, RegionPoint const& pointer, unsigned displayMode) {
  const Corners p = WideCorners(region);
  if (displayMode == REGION_DISPLAY_TRANSPARENT) {
    return InsideRectangle(p, pointer) ? REGION_HIT_INSIDE : REGION_HIT_NONE;
  }
  const std::array<long long, ANCHOR_COUNT> anchors = Anchors(p);
  for (HandleZone const& zone : kHandleZones) {
    if (InSpan(pointer.x, anchors[zone.x], zone.xSpan) && InSpan(pointer.y, anchors[zone.y], zone.ySpan)) {
      return zone.code;
    }
  }
  const bool inside =
      displayMode == REGION_DISPLAY_QUADRILATERAL ? InsideQuadrilateral(p, pointer) : InsideRectangle(p, pointer);
  return inside ? REGION_HIT_INSIDE : REGION_HIT_NONE;
}

bool PicksRegion(CDetectionRegion const& region, RegionPoint const& pointer) {
  const Corners p = WideCorners(region);
  return p[0].x <= pointer.x && pointer.x <= p[2].x && p[0].y <= pointer.y && pointer.y <= p[2].y;
}

bool DragRegion(CDetectionRegion const& atPress, CDetectionRegion const& lastAccepted, unsigned hitCode,
                _RegionCoordinates const& delta, unsigned displayMode, _BaseResolution const& base,
                CDetectionRegion& shape) {
  const bool quadrilateral = displayMode == REGION_DISPLAY_QUADRILATERAL;
  const CornerAxes axes = quadrilateral                  ? QuadrilateralDrag(hitCode)
                          : hitCode <= REGION_HIT_INSIDE ? kRectangleDrag[hitCode]
                                                         : kRectangleDrag[REGION_HIT_NONE];
  CDetectionRegion moved = MoveCorners(atPress, axes, delta);
  if (quadrilateral) {
    KeepQuadrilateralShape(moved, atPress, hitCode);
  }
  KeepInsideBase(moved, lastAccepted, base);
  if (!quadrilateral) {
    const _RegionCoordinates p0 = moved.GetCoordinate(0);
    const _RegionCoordinates p2 = moved.GetCoordinate(2);
    if (p0.x >= p2.x || p0.y >= p2.y) {
      return false;
    }
  }
  shape = moved;
  return true;
}

}  // namespace RegionEdit
