// Polygon editing of the snap manager and the hit tests it shares with the rectangles: picking a
// closed shape by a vertex or its inside, building the open polygon vertex by vertex, and dragging
// a finished polygon or one of its vertices.

#include <list>

#include <DrawSnapManager.h>

#include "SnapEdit.h"
#include "SnapShapeInside.h"

using namespace SnapEdit;

namespace {

constexpr int kFewestClosingVertices = 3;
// A vertex is hit within this many pixels on each axis, scaled as the distance tolerance.
constexpr float kVertexPixels = 8.0f;
constexpr float kVertexScale = 0.4f;
// The first-vertex zone while a polygon is built: wider on narrow layers.
constexpr unsigned kNarrowLayer = 512;
constexpr float kNarrowFirstZone = 0.012f;
constexpr float kFirstZone = 0.005f;

bool IsPickable(CSnapPolygon const& shape) { return shape.GetPolygonID() >= 1 && shape.GetPolygonIsClosed(); }

}  // namespace

int CDrawSnapManager::IsClickOnPoint(CSnapPolygon const& shape, DrawPoint const& point, unsigned width,
                                     unsigned height) {
  if (!IsPickable(shape) || HasZeroSide(width, height)) {
    return -1;
  }
  const float tolerance =
      kVertexScale * (kVertexPixels / static_cast<float>(width) + kVertexPixels / static_cast<float>(height));
  const _MX_SnapPoint p = DrawCoordinates::WindowToSnapPoint(point, width, height);
  for (int index = 0; index < shape.GetPolygPointNum(); ++index) {
    if (DrawCoordinates::SnapDistance(p, shape.GetPolygonPoint(index)) < tolerance) {
      return index;
    }
  }
  return -1;
}

bool CDrawSnapManager::CheckPointInPolygon(CSnapPolygon const& shape, DrawPoint const& point, unsigned width,
                                           unsigned height) {
  return SnapShapeInside::Contains(shape, point, width, height);
}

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
    if (shape.UpdatePolygonPos(m_curSnapPolygon, offset)) {
      m_snapPolygonList.AddPolygon(shape);
    }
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

void CDrawSnapManager::MouseUp_Polygon() {
  CThreadLockGuard hold(m_lock);
  m_bMoveShape = false;
}
