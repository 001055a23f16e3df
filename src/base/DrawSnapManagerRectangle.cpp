// Replaced in the editions without NEWER_SNAP by
// src/features/older_snap/DrawSnapManagerRectangle.cpp.
// Rectangle gestures of the snap manager: the press, drag and release in add and select mode.

#include "DrawSnapManager.h"

#include "SnapEdit.h"

using namespace SnapEdit;

bool CDrawSnapManager::MouseDown_Rectangle(DrawPoint const& point, unsigned width, unsigned height) {
  if (HasZeroSide(width, height)) {
    return false;
  }
  CThreadLockGuard hold(m_lock);
  m_bMouseDown = true;
  m_uClickType = SNAP_CLICK_NONE;
  if (m_uOperationMode == SNAP_MODE_ADD) {
    const CSnapPolygon open = m_snapPolygonList.GetCurPolygon(SNAP_POLYGON_RECTANGLE);
    if (open.GetPolygonID() >= 1) {
      // SpanRectangle starts from this copy on each drag and takes the square ratio from it.
      m_curSnapPolygon = open;
    } else {
      // With no open rectangle to span, the press is dropped, so MouseDrag_Rectangle ignores the
      // moves that follow.
      m_bMouseDown = false;
    }
    // Kept in window coordinates; SpanRectangle converts it with the layer size that comes with
    // each drag.
    m_rectStartPoint = point;
    return false;
  }
  return PickForDrag(SNAP_POLYGON_RECTANGLE, point, width, height);
}

void CDrawSnapManager::MouseDrag_Rectangle(DrawPoint const& point, unsigned width, unsigned height) {
  if (HasZeroSide(width, height)) {
    return;
  }
  CThreadLockGuard hold(m_lock);
  if (!m_bMouseDown) {
    return;
  }
  if (m_uOperationMode == SNAP_MODE_ADD) {
    SpanRectangle(point, width, height);
  } else {
    DragRectangle(point, width, height);
  }
}

// A release in add mode switches to select mode, so adding another rectangle needs add mode set
// again. True reports that switch; a release in select mode answers false.
bool CDrawSnapManager::MouseUp_Rectangle(DrawPoint const& /*point*/, unsigned width, unsigned height) {
  if (HasZeroSide(width, height)) {
    return false;
  }
  CThreadLockGuard hold(m_lock);
  m_bMouseDown = false;
  m_uClickType = SNAP_CLICK_NONE;
  if (m_uOperationMode != SNAP_MODE_ADD) {
    return false;
  }
  m_uOperationMode = SNAP_MODE_SELECT;
  return true;
}
