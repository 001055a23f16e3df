#pragma once

// The inside test of a closed rectangle or polygon that every edition's snap manager makes, and the
// segment test it rests on. Compiled in each edition against that edition's shape record.

#include "SnapPolygon.h"

#include "DrawCoordinates.h"

namespace SnapShapeInside {

// The cross product of a→c and a→b, in single precision.
double GetDirection(_MX_SnapPoint const& a, _MX_SnapPoint const& b, _MX_SnapPoint const& c);
// Whether c lies in the box spanned by a and b.
bool OnSegment(_MX_SnapPoint const& a, _MX_SnapPoint const& b, _MX_SnapPoint const& c);
// Whether segment p1-p2 meets segment p3-p4, touching included.
bool SegmentIntersect(_MX_SnapPoint const& p1, _MX_SnapPoint const& p2, _MX_SnapPoint const& p3,
                      _MX_SnapPoint const& p4);
// Whether the point lies inside the closed shape of more than 3 points (a crossing count to the
// left edge); false on a layer with a side of 0.
bool Contains(CSnapPolygon const& shape, DrawPoint const& point, unsigned width, unsigned height);

}  // namespace SnapShapeInside
