// This edition tests only the left-bottom and right-top corners of a dragged region: a
// quadrilateral may thus leave the picture with its other two corners.

#include "RegionDragBounds.h"

namespace RegionEdit {

namespace {

constexpr int kLeftBottom = 0;
constexpr int kRightTop = 2;

bool Outside(int low, int high, unsigned limit) { return low < 0 || high < 0 || static_cast<unsigned>(high) > limit; }

}  // namespace

void KeepInsideBase(CDetectionRegion& shape, CDetectionRegion const& lastAccepted, _BaseResolution const& base) {
  const _RegionCoordinates low = shape.GetCoordinate(kLeftBottom);
  const _RegionCoordinates high = shape.GetCoordinate(kRightTop);
  const bool xOutside = Outside(low.x, high.x, base.width);
  const bool yOutside = Outside(low.y, high.y, base.height);
  for (int index = 0; index < CDetectionRegion::kCornerCount; ++index) {
    const _RegionCoordinates corner = shape.GetCoordinate(index);
    const _RegionCoordinates kept = lastAccepted.GetCoordinate(index);
    shape.SetCoordinate(index, xOutside ? kept.x : corner.x, yOutside ? kept.y : corner.y);
  }
}

}  // namespace RegionEdit
