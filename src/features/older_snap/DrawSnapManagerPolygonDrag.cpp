// The drag of the older snap model's first polygon (without NEWER_SNAP): a closed one moves whole,
// an open one tracks the rubber band and tells whether the pointer is on its first vertex.

#include "DrawSnapManager.h"

#include "SnapEdit.h"

namespace {

// The first-vertex zone is wider on narrow layers.
constexpr unsigned kNarrowLayer = 512;

}  // namespace

int CDrawSnapManager::MouseDrag_Polygon(DrawPoint const& point, unsigned width, unsigned height) {
  CThreadLockGuard hold(m_lock);
  const CSnapPolygon polygon = m_snapPolygonList.GetCurPolygon(SNAP_POLYGON_POLYGON);
  if (SnapEdit::HasZeroSide(width, height)) {
    return 0;
  }
  if (polygon.GetPolygonIsClosed()) {
    if (m_bMoveShape) {
      DragPolygon(point, width, height);
    }
    return 0;
  }
  m_movePoint = point;
  return polygon.IsOnFirstPos(WindowToSnapPoint(point, width, height), width < kNarrowLayer) ? 1 : 0;
}

void CDrawSnapManager::DragPolygon(DrawPoint const& point, unsigned width, unsigned height) {
  MoveShapeWhole(m_snapPolygonList.GetCurPolygon(SNAP_POLYGON_POLYGON),
                 SnapEdit::Offset(m_stDownPos, WindowToSnapPoint(point, width, height)));
}
