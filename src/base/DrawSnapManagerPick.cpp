// Replaced in the editions without NEWER_SNAP by src/features/older_snap/DrawSnapManagerPick.cpp.
// Picking closed rectangles and polygons by a vertex or their inside, and keeping the pick for the
// drags.

#include "DrawSnapManager.h"

#include "SnapEdit.h"

using namespace SnapEdit;

namespace {

bool IsPickable(CSnapPolygon const& shape) { return shape.GetPolygonID() >= 1 && shape.GetPolygonIsClosed(); }

}  // namespace

CSnapPolygon CDrawSnapManager::GetClickOnPolygon(int type, DrawPoint const& point, unsigned width, unsigned height) {
  CThreadLockGuard hold(m_lock);
  return PickPolygon(type, point, width, height);
}

// The picked shape is stored selected and moves to the end of the list; other shapes keep their
// selection.
CSnapPolygon CDrawSnapManager::PickPolygon(int type, DrawPoint const& point, unsigned width, unsigned height) {
  m_uClickType = SNAP_CLICK_NONE;
  if (type != SNAP_POLYGON_RECTANGLE && type != SNAP_POLYGON_POLYGON) {
    return {};
  }
  for (CSnapPolygon shape : m_snapPolygonList.GetPolygonList()) {
    if (shape.GetPolygonType() != type || !IsPickable(shape)) {
      continue;
    }
    const int vertex = IsClickOnPoint(shape, point, width, height);
    if (vertex >= 0 && shape.GetPolygonEditType() == kEditFree) {
      m_uClickType = SNAP_CLICK_VERTEX;
      m_iSelPointIndex = vertex;
    } else if (CheckPointInPolygon(shape, point, width, height) && shape.GetPolygonEditType() < kEditLocked) {
      m_uClickType = SNAP_CLICK_INSIDE;
    } else {
      continue;
    }
    shape.SetPolygonState(true);
    m_snapPolygonList.AddPolygon(shape);
    return shape;
  }
  return {};
}

// Picks a shape at the press and keeps the press and the shape as they are for the drags.
bool CDrawSnapManager::PickForDrag(int type, DrawPoint const& point, unsigned width, unsigned height) {
  m_iSelPointIndex = -1;
  const CSnapPolygon picked = PickPolygon(type, point, width, height);
  if (picked.GetPolygonID() < 1) {
    return false;
  }
  m_stDownPos = WindowToSnapPoint(point, width, height);
  m_curSnapPolygon = picked;
  return true;
}

// A drag changes the shape picked at the press, while it is stored and selected.
bool CDrawSnapManager::FindPickedShape(CSnapPolygon& shape) {
  for (CSnapPolygon const& stored : m_snapPolygonList.GetPolygonList()) {
    if (stored.GetPolygonID() == m_curSnapPolygon.GetPolygonID() &&
        stored.GetPolygonType() == m_curSnapPolygon.GetPolygonType()) {
      shape = stored;
      return stored.GetPolygonState();
    }
  }
  return false;
}
