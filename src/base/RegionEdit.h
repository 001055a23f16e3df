#pragma once

// The geometry of editing one detection region in base-resolution units (y up, corners p0
// bottom-left, p1 bottom-right, p2 top-right, p3 top-left): which handle a pointer is over, which
// region a press picks, and the shape a drag of a handle gives. Arithmetic is done in 64 bits, so
// no size or coordinate from a text can overflow it.

#include "DetectionRegion.h"

// What the pointer is over (top and left as seen on the picture).
enum RegionHitCode : unsigned {
  REGION_HIT_NONE = 0,
  REGION_HIT_LEFT = 1,
  REGION_HIT_TOP_LEFT = 2,     // p3
  REGION_HIT_BOTTOM_LEFT = 3,  // p0
  REGION_HIT_RIGHT = 4,
  REGION_HIT_TOP_RIGHT = 5,     // p2
  REGION_HIT_BOTTOM_RIGHT = 6,  // p1
  REGION_HIT_TOP = 7,
  REGION_HIT_BOTTOM = 8,
  REGION_HIT_INSIDE = 9,
};

namespace RegionEdit {

// A pointer in region units; it may lie outside the base resolution.
struct RegionPoint {
  long long x = 0;
  long long y = 0;
};

// How far from a corner or an edge midpoint its handle answers, in region units.
constexpr long long kHandleTolerance = 6;

// The hover test on one region: transparent regions answer only inside (9) or nothing; shelter
// and quadrilateral regions answer their handles first, in a fixed order, then inside.
unsigned HoverHitCode(CDetectionRegion const& region, RegionPoint const& pointer, unsigned displayMode);

// Whether a press picks the region: p0.x <= x <= p2.x and p0.y <= y <= p2.y.
bool PicksRegion(CDetectionRegion const& region, RegionPoint const& pointer);

// The shape that dragging `hitCode` by `delta` (region units, y as on the window: down is
// positive) gives to the region as it was at the press. A quadrilateral corner that would turn the
// shape inside out stays at its press position; a shape that leaves the base resolution keeps the
// x (or y) of `lastAccepted`. False when a rectangle would turn inside out: the drag then changes
// nothing.
bool DragRegion(CDetectionRegion const& atPress, CDetectionRegion const& lastAccepted, unsigned hitCode,
                _RegionCoordinates const& delta, unsigned displayMode, _BaseResolution const& base,
                CDetectionRegion& shape);

}  // namespace RegionEdit
