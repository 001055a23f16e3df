// Drawing of this edition's rectangles and polygons: a finished shape as a closed outline, a closed
// polygon also filled translucent, each with a red label at the mean of its points; a polygon being
// built as its edges and one rubber band from its last point to the pointer.

#include <algorithm>
#include <list>

#include "DrawSnapManager_mac.h"
#include "SnapDrawPass.h"

using OpenGLUtility::CColor;
using OpenGLUtility::CPoint;

namespace {

constexpr int kEdgeWidth = 2;
constexpr int kFillWidth = 1;

}  // namespace

void CDrawSnapManager_mac::DrawPolygon(void* /*context*/, unsigned width, unsigned height) {
  SnapDrawPass::Run(m_lock, m_OpenGLDraw, m_snapPolygonList.GetPolygonList(), width, height,
                    [&](std::list<CSnapPolygon> const& shapes) {
                      for (CSnapPolygon const& shape : shapes) {
                        DrawOneShape(shape, width, height);
                      }
                    });
}

void CDrawSnapManager_mac::DrawOneShape(CSnapPolygon const& shape, unsigned width, unsigned height) {
  const int count = std::min(shape.GetPolygPointNum(), static_cast<int>(CSnapPolygon::kPointCapacity));
  const int type = shape.GetPolygonType();
  if (count <= 0 || (type != SNAP_POLYGON_RECTANGLE && type != SNAP_POLYGON_POLYGON)) {
    return;
  }
  CPoint points[CSnapPolygon::kPointCapacity];
  for (int index = 0; index < count; ++index) {
    const DrawPoint point = SnapPointToWindowPos(shape.GetPolygonPoint(index), width, height);
    points[index] = {point.x, point.y};
  }
  const MX_SnapColor snapColor = shape.GetPolygonColor();
  const CColor color{snapColor.r, snapColor.g, snapColor.b};
  const auto pointCount = static_cast<unsigned>(count);
  if (type == SNAP_POLYGON_POLYGON && !shape.GetPolygonIsClosed()) {
    const DrawPoint last = SnapPointToWindowPos(shape.GetPolygonLastPos(), width, height);
    m_OpenGLDraw.DrawLine(last.x, last.y, m_movePoint.x, m_movePoint.y, kEdgeWidth, color, width, height);
    for (int index = 0; index + 1 < count; ++index) {
      m_OpenGLDraw.DrawLine(points[index].x, points[index].y, points[index + 1].x, points[index + 1].y, kEdgeWidth,
                            color, width, height);
    }
    return;
  }
  m_OpenGLDraw.DrawPolygon(color, points, pointCount, width, height, kEdgeWidth, 0);
  if (type == SNAP_POLYGON_POLYGON) {
    m_OpenGLDraw.DrawPolygon(color, points, pointCount, width, height, kFillWidth, 1);
  }
  SnapDrawPass::DrawLabel(m_OpenGLDraw, shape.GetPolygonTips(), SnapArrowDrawing::MeanPoint(points, count), width,
                          height);
}
