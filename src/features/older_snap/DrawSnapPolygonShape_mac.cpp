// The looks of one snap shape in the older snap model (without NEWER_SNAP): a polygon being built
// as its edges and one rubber band from its last point to the pointer; a finished shape as a closed
// outline, every closed polygon filled translucent, with a red label at the mean of its points.

#include "DrawSnapManager_mac.h"

using OpenGLUtility::CColor;
using OpenGLUtility::CPoint;
using SnapPalette::ToColor;

namespace {

constexpr int kEdgeWidth = 2;
constexpr int kFillWidth = 1;

}  // namespace

void CDrawSnapManager_mac::DrawPolygonInBuilding(CSnapPolygon const& polygon, CPoint const* points, int count,
                                                 unsigned width, unsigned height) {
  const CColor color = ToColor(polygon.GetPolygonColor());
  DrawSegment(SnapPointToWindowPos(polygon.GetPolygonLastPos(), width, height), m_movePoint, kEdgeWidth, color, width,
              height);
  DrawPath(points, count, kEdgeWidth, color, width, height);
}

void CDrawSnapManager_mac::DrawFinishedPolygon(CSnapPolygon const& polygon, CPoint* points, int count, unsigned width,
                                               unsigned height) {
  const CColor color = ToColor(polygon.GetPolygonColor());
  const auto pointCount = static_cast<unsigned>(count);
  m_OpenGLDraw.DrawPolygon(color, points, pointCount, width, height, kEdgeWidth, 0);
  if (polygon.GetPolygonType() == SNAP_POLYGON_POLYGON) {
    m_OpenGLDraw.DrawPolygon(color, points, pointCount, width, height, kFillWidth, 1);
  }
  DrawLabel(polygon.GetPolygonTips(), MeanPoint(points, count), kSmallCell, SnapPalette::kRed, width, height);
}
