#pragma once

// Pixel tests of the snap drawing of the camera and recorder editions (SnapPixelFixture.h).

#include "DrawSnapManager_mac.h"
#include "SnapPixelFixture.h"

namespace snap_pixels {

// The snap manager with its shape lists, points and pointer open to the tests.
class SnapDrawProbe : public SnapProbeOf<CDrawSnapManager_mac> {
#if LB_FEATURE_SNAP_POINTS
 public:
  CSnapPointManager& points() { return m_snapPointManager; }
#endif
};

using SnapPixelTest = SnapPixelFixture<SnapDrawProbe>;

// A line of the kind and the shape colour between two window points of the 400 × 400 layer.
inline CSnapLine LineBetween(int id, int type, DrawPoint const& start, DrawPoint const& end, char const* tips = "") {
  CSnapLine line;
  line.SetLineId(id);
  line.SetLineTypeEx(type);
  line.SetLineColor(kShapeColor.r, kShapeColor.g, kShapeColor.b);
  line.SetLineStartPos(Normalised(start));
  line.SetLineEndPos(Normalised(end));
  line.SetLineTips(tips);
  return line;
}

}  // namespace snap_pixels
