// Polygon editing of the snap manager: the first polygon of the list is built click by click under
// the self-crossing rule, closed by a click near its first vertex or a right click, moved whole by
// a press inside it once closed, and started anew by a press outside it.

#include "DrawSnapManager.h"
#include "SnapEdit.h"

namespace {

// The first-vertex zone is wider on narrow layers.
constexpr unsigned kNarrowLayer = 512;
// A right click closes an outline of this many points or more.
constexpr int kFewestClosingPoints = 3;

}  // namespace

bool CDrawSnapManager::MouseDown_Polygon(DrawPoint const& point, unsigned width, unsigned height) {
  CSnapPolygon polygon = GetCurPolygon(SNAP_POLYGON_POLYGON);
  m_bMoveShape = false;
  if (SnapEdit::HasZeroSide(width, height)) {
    return false;
  }
  const _MX_SnapPoint pos = WindowToSnapPoint(point, width, height);
  const bool wide = width < kNarrowLayer;
  if (CheckPointInPolygon(polygon, point, width, height)) {
    return StartMoveInside(polygon, point, width, height);
  }
  if (polygon.GetPolygonIsClosed() && polygon.GetPolygPointNum() > kFewestClosingPoints) {
    polygon.ClearAllPoints();
    CThreadLockGuard hold(m_lock);
    m_movePoint = point;
  }
  AddVertex(polygon, pos, wide);
  return false;
}

int CDrawSnapManager::MouseDrag_Polygon(DrawPoint const& point, unsigned width, unsigned height) {
  CSnapPolygon polygon = GetCurPolygon(SNAP_POLYGON_POLYGON);
  if (SnapEdit::HasZeroSide(width, height)) {
    return 0;
  }
  if (polygon.GetPolygonIsClosed()) {
    if (m_bMoveShape) {
      MoveShape(polygon, point, width, height);
    }
    return 0;
  }
  {
    CThreadLockGuard hold(m_lock);
    m_movePoint = point;
  }
  return polygon.IsOnFirstPos(WindowToSnapPoint(point, width, height), width < kNarrowLayer) ? 1 : 0;
}

void CDrawSnapManager::MouseUp_Polygon() { m_bMoveShape = false; }

bool CDrawSnapManager::MouseRightDown_Polygon() {
  CSnapPolygon polygon = GetCurPolygon(SNAP_POLYGON_POLYGON);
  if (polygon.GetPolygonIsClosed() || polygon.GetPolygonID() < 1 || polygon.GetPolygPointNum() < kFewestClosingPoints) {
    return false;
  }
  const bool closed = polygon.AddPosToPolygon(polygon.GetPolygonFirstPos(), false) != -1;
  if (!closed) {
    polygon.ClearAllPoints();
  }
  StorePolygon(polygon);
  return closed;
}

void CDrawSnapManager::AddVertex(CSnapPolygon& shape, _MX_SnapPoint const& pos, bool wide) {
  if (shape.AddPosToPolygon(pos, wide) != -1) {
    StorePolygon(shape);
  }
}
