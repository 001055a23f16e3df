// Replaced in the editions without NEWER_SNAP by
// src/features/older_snap/DrawSnapManagerPolygon.cpp.
// Building the open polygon of the snap manager vertex by vertex, and the press that picks a
// finished one.

#include "DrawSnapManager.h"

#include "SnapEdit.h"

using namespace SnapEdit;

namespace {

constexpr int kFewestClosingVertices = 3;
// The first-vertex zone while a polygon is built: wider on narrow layers.
constexpr unsigned kNarrowLayer = 512;
constexpr float kNarrowFirstZone = 0.012f;
constexpr float kFirstZone = 0.005f;

}  // namespace

bool CDrawSnapManager::MouseDown_Polygon(DrawPoint const& point, unsigned width, unsigned height) {
  if (HasZeroSide(width, height)) {
    return false;
  }
  CThreadLockGuard hold(m_lock);
  if (m_uOperationMode == SNAP_MODE_ADD) {
    AddPolygonVertex(point, width, height);
    return false;
  }
  m_bMoveShape = PickForDrag(SNAP_POLYGON_POLYGON, point, width, height);
  return m_bMoveShape;
}

// A click in the first-vertex zone adds nothing: only a right click closes the polygon.
void CDrawSnapManager::AddPolygonVertex(DrawPoint const& point, unsigned width, unsigned height) {
  CSnapPolygon shape = m_snapPolygonList.GetCurPolygon(SNAP_POLYGON_POLYGON);
  if (shape.GetPolygonID() < 1 || shape.GetPolygonIsClosed()) {
    return;
  }
  m_bEditClosed = false;
  m_bBuildingPolygon = true;
  const bool narrow = width < kNarrowLayer;
  const float zone = narrow ? kNarrowFirstZone : kFirstZone;
  const _MX_SnapPoint p = WindowToSnapPoint(point, width, height);
  if (DrawCoordinates::SnapDistance(p, shape.GetPolygonFirstPos()) <= zone) {
    return;
  }
  if (shape.AddPosToPolygonEx(p, narrow) != -1) {
    m_snapPolygonList.AddPolygon(shape);
  }
}

bool CDrawSnapManager::MouseRightDown_Polygon() {
  CThreadLockGuard hold(m_lock);
  m_bEditClosed = true;
  if (m_uOperationMode == SNAP_MODE_SELECT) {
    return false;
  }
  CSnapPolygon shape = m_snapPolygonList.GetCurPolygon(SNAP_POLYGON_POLYGON);
  if (shape.GetPolygonID() < 1 || shape.GetPolygonIsClosed() || shape.GetPolygPointNum() < kFewestClosingVertices ||
      shape.AddPosToPolygonEx(shape.GetPolygonFirstPos(), false) == -1) {
    return false;
  }
  m_uOperationMode = SNAP_MODE_SELECT;
  m_snapPolygonList.AddPolygon(shape);
  return true;
}
