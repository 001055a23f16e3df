/*
 * Stores and returns a region's four corners by index or all at once. Only the indexed calls check
 * their range, and no call checks the corners' order or units.
 */
#include "DetectionRegion.h"

int CDetectionRegion::SetCoordinate(int index, int x, int y) { return SetCoordinate(index, _RegionCoordinates{x, y}); }

// The other overload ends here, so the index is tested in one place.
int CDetectionRegion::SetCoordinate(int index, _RegionCoordinates const& corner) {
  if (!IsCorner(index)) {
    return -1;
  }
  coordinates[index] = corner;
  return 0;
}

// A bad index looks the same as a corner at (0, 0).
_RegionCoordinates CDetectionRegion::GetCoordinate(int index) const {
  return IsCorner(index) ? coordinates[index] : _RegionCoordinates{};
}

void CDetectionRegion::GetCoordinates(_RegionCoordinates& p0, _RegionCoordinates& p1, _RegionCoordinates& p2,
                                      _RegionCoordinates& p3) const {
  p0 = coordinates[0];
  p1 = coordinates[1];
  p2 = coordinates[2];
  p3 = coordinates[3];
}

void CDetectionRegion::SetCoordinates(_RegionCoordinates const& p0, _RegionCoordinates const& p1,
                                      _RegionCoordinates const& p2, _RegionCoordinates const& p3) {
  coordinates[0] = p0;
  coordinates[1] = p1;
  coordinates[2] = p2;
  coordinates[3] = p3;
}
