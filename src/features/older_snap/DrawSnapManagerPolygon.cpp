// Building the first polygon of the older snap manager (without NEWER_SNAP) click by click under
// the self-crossing rule: a press inside it, once closed, moves it whole; a press outside a closed
// one starts it anew; a click near its first vertex or a right click closes it.

#include "DrawSnapManager.h"

#include "SnapEdit.h"

namespace {

// The first-vertex zone is wider on narrow layers.
constexpr unsigned kNarrowLayer = 512;
// A right click closes an outline of this many points or more.
constexpr int kFewestClosingPoints = 3;

}  // namespace

bool CDrawSnapManager::MouseDown_Polygon(DrawPoint const& point, unsigned width, unsigned height) {
  CThreadLockGuard hold(m_lock);
  m_bMoveShape = false;
  if (SnapEdit::HasZeroSide(width, height)) {
    return false;
  }
  if (PickForDrag(SNAP_POLYGON_POLYGON, point, width, height)) {
    m_bMoveShape = true;
    return true;
  }
  AddPolygonVertex(point, width, height);
  return false;
}

// A refused vertex changes nothing, not even the restart of a closed outline.
void CDrawSnapManager::AddPolygonVertex(DrawPoint const& point, unsigned width, unsigned height) {
  CSnapPolygon shape = m_snapPolygonList.GetCurPolygon(SNAP_POLYGON_POLYGON);
  if (shape.GetPolygonIsClosed() && shape.GetPolygPointNum() > kFewestClosingPoints) {
    shape.ClearAllPoints();
    m_movePoint = point;
  }
  if (shape.AddPosToPolygon(WindowToSnapPoint(point, width, height), width < kNarrowLayer) != -1) {
    m_snapPolygonList.AddPolygon(shape);
  }
}

bool CDrawSnapManager::MouseRightDown_Polygon() {
  CThreadLockGuard hold(m_lock);
  CSnapPolygon shape = m_snapPolygonList.GetCurPolygon(SNAP_POLYGON_POLYGON);
  if (shape.GetPolygonIsClosed() || shape.GetPolygonID() < 1 || shape.GetPolygPointNum() < kFewestClosingPoints) {
    return false;
  }
  const bool closed = shape.AddPosToPolygon(shape.GetPolygonFirstPos(), false) != -1;
  if (!closed) {
    shape.ClearAllPoints();
  }
  m_snapPolygonList.AddPolygon(shape);
  return closed;
}
