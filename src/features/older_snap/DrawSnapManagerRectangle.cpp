// Rectangle gestures of the older snap manager (without NEWER_SNAP): a press inside the first
// rectangle moves it whole, any other press fixes the corner a drag spans it from; the release
// answers false.

#include "DrawSnapManager.h"

#include "SnapEdit.h"

bool CDrawSnapManager::MouseDown_Rectangle(DrawPoint const& point, unsigned width, unsigned height) {
  CThreadLockGuard hold(m_lock);
  m_bMouseDown = true;
  m_bMoveShape = PickForDrag(SNAP_POLYGON_RECTANGLE, point, width, height);
  if (!m_bMoveShape) {
    m_rectStartPoint = point;
  }
  return m_bMoveShape;
}

void CDrawSnapManager::MouseDrag_Rectangle(DrawPoint const& point, unsigned width, unsigned height) {
  CThreadLockGuard hold(m_lock);
  if (!m_bMouseDown || SnapEdit::HasZeroSide(width, height)) {
    return;
  }
  if (m_bMoveShape) {
    DragRectangle(point, width, height);
  } else {
    SpanRectangle(point, width, height);
  }
}

bool CDrawSnapManager::MouseUp_Rectangle(DrawPoint const& /*point*/, unsigned /*width*/, unsigned /*height*/) {
  CThreadLockGuard hold(m_lock);
  m_bMouseDown = false;
  m_bMoveShape = false;
  return false;
}
