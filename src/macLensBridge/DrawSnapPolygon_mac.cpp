// Drawing of the snap rectangles and polygons.

#include <algorithm>
#include <list>

#include <DrawSnapManager_mac.h>

using OpenGLUtility::CColor;
using OpenGLUtility::CPoint;
using SnapPalette::ToColor;

namespace {

constexpr int kEdgeWidth = 2;
constexpr int kFillWidth = 1;
constexpr int kVertexDiscRadius = 4;
// A polygon's four corners and the closing copy of the first.
constexpr int kFourCornerPoints = 5;
constexpr unsigned kCorners = 4;

DrawPoint ToDrawPoint(CPoint const& point) { return {point.x, point.y}; }

}  // namespace

void CDrawSnapManager_mac::DrawPolygon(void* /*context*/, unsigned width, unsigned height) {
  const std::list<CSnapPolygon> polygons = m_snapPolygonList.GetPolygonList();
  if (polygons.empty()) {
    return;
  }
  DrawTextPass([&] {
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

void CDrawSnapManager_mac::DrawPolygonInBuilding(CSnapPolygon const& polygon, CPoint const* points, int count,
                                                 unsigned width, unsigned height) {
  const CColor color = ToColor(polygon.GetPolygonColor());
  const DrawPoint last = SnapPointToWindowPos(polygon.GetPolygonLastPos(), width, height);
  const DrawPoint first = SnapPointToWindowPos(polygon.GetPolygonFirstPos(), width, height);
  DrawSegment(last, m_movePoint, kEdgeWidth, color, width, height);
  DrawSegment(first, m_movePoint, kEdgeWidth, color, width, height);
  for (int index = 0; index + 1 < count; ++index) {
    DrawSegment(ToDrawPoint(points[index]), ToDrawPoint(points[index + 1]), kEdgeWidth, color, width, height);
  }
}

void CDrawSnapManager_mac::DrawFinishedPolygon(CSnapPolygon const& polygon, CPoint* points, int count,
                                               unsigned width, unsigned height) {
  const CColor color = ToColor(polygon.GetPolygonColor());
  const auto pointCount = static_cast<unsigned>(count);
  if (polygon.GetPolygonState()) {
    for (int index = 0; index < count; ++index) {
      DrawDisc(ToDrawPoint(points[index]), kVertexDiscRadius, color, width, height);
    }
  }
  m_OpenGLDraw.DrawPolygon(color, points, pointCount, width, height, kEdgeWidth, 0);
  if (polygon.GetPolygonDrawFull()) {
    m_OpenGLDraw.DrawPolygon(color, points, pointCount, width, height, kFillWidth, 1);
  }
  DrawLabel(polygon.GetPolygonTips(), MeanPoint(points, count), kSmallCell, SnapPalette::kYellow, width, height);
  if (polygon.GetPolygonType() == SNAP_POLYGON_POLYGON && count == kFourCornerPoints && polygon.GetPolygonDrawWH()) {
    DrawWH(nullptr, points, width, height);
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
