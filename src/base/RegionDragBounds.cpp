// Replaced in the generic edition by editions/generic/RegionDragBounds.cpp.

#include "RegionDragBounds.h"

namespace RegionEdit {

namespace {

// The sign is tested before the cast, since -1 would turn into 4294967295 and pass as inside under
// a limit that large.
bool Outside(int value, unsigned limit) { return value < 0 || static_cast<unsigned>(value) > limit; }

}  // namespace

void KeepInsideBase(CDetectionRegion& shape, CDetectionRegion const& lastAccepted, _BaseResolution const& base) {
  bool xOutside = false;
  bool yOutside = false;
  // Both flags are settled over the corners before the next loop writes, so a late corner outside
  // still restores the earlier ones. With width 100, one x of 104 restores four x and leaves y as
  // dragged.
  for (int index = 0; index < CDetectionRegion::kCornerCount; ++index) {
    xOutside = xOutside || Outside(shape.GetCoordinate(index).x, base.width);
    yOutside = yOutside || Outside(shape.GetCoordinate(index).y, base.height);
  }
  for (int index = 0; index < CDetectionRegion::kCornerCount; ++index) {
    const _RegionCoordinates corner = shape.GetCoordinate(index);
    const _RegionCoordinates kept = lastAccepted.GetCoordinate(index);
    shape.SetCoordinate(index, xOutside ? kept.x : corner.x, yOutside ? kept.y : corner.y);
  }
}

}  // namespace RegionEdit
