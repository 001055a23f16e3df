// Replaced in the editions without NEWER_SNAP by
// src/features/older_snap/DrawSnapManagerPolygonDrag.cpp.
// Dragging a finished polygon of the snap manager or one of its vertices, and the rubber band of
// the open one.

#include "DrawSnapManager.h"

#include "SnapEdit.h"

using namespace SnapEdit;

// Moves and, in add mode, pointer moves without a button: the rubber-band end.
int CDrawSnapManager::MouseDrag_Polygon(DrawPoint const& point, unsigned width, unsigned height) {
  if (HasZeroSide(width, height)) {
    return 0;
  }
  CThreadLockGuard hold(m_lock);
  if (m_uOperationMode == SNAP_MODE_ADD) {
    m_movePoint = point;
    return 0;
  }
  const CSnapPolygon selected = m_snapPolygonList.GetSelectedPolygon(SNAP_POLYGON_POLYGON);
  if (selected.GetPolygonID() < 1 || !selected.GetPolygonIsClosed()) {
    return 0;
  }
  if (m_bMoveShape) {
    DragPolygon(point, width, height);
  }
  return static_cast<int>(m_uClickType);
}

// A vertex stays within the layer; dragging vertex 0 carries the closing copy along.
void CDrawSnapManager::DragPolygon(DrawPoint const& point, unsigned width, unsigned height) {
  CSnapPolygon shape;
  if (!FindPickedShape(shape) || !shape.GetPolygonIsClosed()) {
    return;
  }
  const _MX_SnapPoint offset = Offset(m_stDownPos, WindowToSnapPoint(point, width, height));
  if (m_uClickType == SNAP_CLICK_INSIDE) {
    MoveShapeWhole(shape, offset);
    return;
  }
  if (m_uClickType != SNAP_CLICK_VERTEX) {
    return;
  }
  const _MX_SnapPoint moved = InsideLayer(Moved(m_curSnapPolygon.GetPolygonPoint(m_iSelPointIndex), offset));
  shape.SetPolygonPoint(m_iSelPointIndex, moved);
  if (m_iSelPointIndex == 0) {
    shape.SetPolygonPoint(shape.GetPolygPointNum() - 1, moved);
  }
  m_snapPolygonList.AddPolygon(shape);
}
