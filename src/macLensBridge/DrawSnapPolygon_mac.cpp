// Drawing of the snap rectangles and polygons: the pass, the choice of a shape's look and the "W"
// and "H" of a four-cornered polygon.

#include <algorithm>
#include <list>

#include "DrawSnapManager_mac.h"

using OpenGLUtility::CPoint;

namespace {

constexpr unsigned kCorners = 4;

DrawPoint ToDrawPoint(CPoint const& point) { return {point.x, point.y}; }

}  // namespace

void CDrawSnapManager_mac::DrawPolygon(void* /*context*/, unsigned width, unsigned height) {
  DrawTextPass(
      width, height, [this] { return m_snapPolygonList.GetPolygonList(); },
      [&](std::list<CSnapPolygon> const& polygons) {
        for (CSnapPolygon const& polygon : polygons) {
          DrawOnePolygon(polygon, width, height);
        }
      });
}

void CDrawSnapManager_mac::DrawOnePolygon(CSnapPolygon const& polygon, unsigned width, unsigned height) {
  const int count = std::min(polygon.GetPolygPointNum(), static_cast<int>(CSnapPolygon::kPointCapacity));
  if (count <= 0) {
    return;
  }
  CPoint points[CSnapPolygon::kPointCapacity];
  for (int index = 0; index < count; ++index) {
    const DrawPoint point = SnapPointToWindowPos(polygon.GetPolygonPoint(index), width, height);
    points[index] = {point.x, point.y};
  }
  const int type = polygon.GetPolygonType();
  if (type == SNAP_POLYGON_POLYGON && !polygon.GetPolygonIsClosed()) {
    DrawPolygonInBuilding(polygon, points, count, width, height);
  } else if (type == SNAP_POLYGON_RECTANGLE || type == SNAP_POLYGON_POLYGON) {
    DrawFinishedPolygon(polygon, points, count, width, height);
  }
}

void CDrawSnapManager_mac::DrawWH(void* /*context*/, CPoint const* corners, unsigned width, unsigned height) {
  DrawPoint sorted[kCorners];
  std::transform(corners, corners + kCorners, sorted, ToDrawPoint);
  sortEdfPoints(sorted, kCorners);
  if (sorted[1].x < sorted[0].x) {
    swap(sorted[0], sorted[1]);
  }
  if (sorted[3].x < sorted[2].x) {
    swap(sorted[2], sorted[3]);
  }
  // Top left, top right, bottom left, bottom right for a shape with upright sides.
  DrawLabel("W", MidPoint(sorted[0], sorted[1]), kLargeCell, SnapPalette::kRed, width, height);
  DrawLabel("H", MidPoint(sorted[0], sorted[2]), kLargeCell, SnapPalette::kRed, width, height);
}
