// Replaced in the editions without NEWER_SNAP by
// src/features/older_snap/DrawSnapPolygonShape_mac.cpp.
// The looks of one snap rectangle or polygon: a polygon being built as its edges and two rubber
// bands to the pointer; a finished shape as a closed outline, filled translucent when it says so,
// with its corner discs when selected, its yellow label and the "W" and "H" it may ask for.

#include "DrawSnapManager_mac.h"

using OpenGLUtility::CColor;
using OpenGLUtility::CPoint;
using SnapPalette::ToColor;

namespace {

constexpr int kEdgeWidth = 2;
constexpr int kFillWidth = 1;
constexpr int kVertexDiscRadius = 4;
// A polygon's four corners and the closing copy of the first.
constexpr int kFourCornerPoints = 5;

DrawPoint ToDrawPoint(CPoint const& point) { return {point.x, point.y}; }

}  // namespace

void CDrawSnapManager_mac::DrawPolygonInBuilding(CSnapPolygon const& polygon, CPoint const* points, int count,
                                                 unsigned width, unsigned height) {
  const CColor color = ToColor(polygon.GetPolygonColor());
  const DrawPoint last = SnapPointToWindowPos(polygon.GetPolygonLastPos(), width, height);
  const DrawPoint first = SnapPointToWindowPos(polygon.GetPolygonFirstPos(), width, height);
  DrawSegment(last, m_movePoint, kEdgeWidth, color, width, height);
  DrawSegment(first, m_movePoint, kEdgeWidth, color, width, height);
  DrawPath(points, count, kEdgeWidth, color, width, height);
}

void CDrawSnapManager_mac::DrawFinishedPolygon(CSnapPolygon const& polygon, CPoint* points, int count, unsigned width,
                                               unsigned height) {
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
