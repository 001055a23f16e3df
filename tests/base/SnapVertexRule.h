#pragma once

// A vertex added by the edition's rule, for tests that build polygons: without the newer snap
// model a vertex whose segment crosses an earlier one is refused as well.

#include <EditionFeatures.h>

#include "SnapPolygon.h"

namespace snap_fixtures {

inline int AddVertex(CSnapPolygon& shape, _MX_SnapPoint const& point, bool wide) {
#if LB_FEATURE_NEWER_SNAP
  return shape.AddPosToPolygonEx(point, wide);
#else
  return shape.AddPosToPolygon(point, wide);
#endif
}

}  // namespace snap_fixtures
