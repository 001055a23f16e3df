// Rectangle editing of the snap manager: the first rectangle of the list is drawn by a drag from
// its press, or moved whole by a press inside it.

#include <algorithm>

#include "DrawSnapManager.h"
#include "SnapEdit.h"

namespace {

// A side below this is taken by its size, whichever way the drag went.
constexpr float kSmallestSide = 0.000001f;

float SideLength(float delta) { return delta > kSmallestSide ? delta : -delta; }

}  // namespace

bool CDrawSnapManager::MouseDown_Rectangle(DrawPoint const& point, unsigned width, unsigned height) {
  const CSnapPolygon rectangle = GetCurPolygon(SNAP_POLYGON_RECTANGLE);
  m_bMouseDown = true;
  m_bMoveShape = false;
  if (StartMoveInside(rectangle, point, width, height)) {
    return true;
  }
  m_rectStartPoint = point;
  return false;
}

void CDrawSnapManager::MouseDrag_Rectangle(DrawPoint const& point, unsigned width, unsigned height) {
  if (!m_bMouseDown || SnapEdit::HasZeroSide(width, height)) {
    return;
  }
  CSnapPolygon rectangle = GetCurPolygon(SNAP_POLYGON_RECTANGLE);
  if (m_bMoveShape) {
    MoveShape(rectangle, point, width, height);
  } else {
    SpanRectangle(rectangle, point, width, height);
  }
}

bool CDrawSnapManager::MouseUp_Rectangle(DrawPoint const& /*point*/, unsigned /*width*/, unsigned /*height*/) {
  m_bMouseDown = false;
  m_bMoveShape = false;
  return false;
}

// The four corners from the top left round, then the top left again as the closing copy.
void CDrawSnapManager::SpanRectangle(CSnapPolygon& shape, DrawPoint const& point, unsigned width, unsigned height) {
  const _MX_SnapPoint pos = WindowToSnapPoint(point, width, height);
  const _MX_SnapPoint start = WindowToSnapPoint(m_rectStartPoint, width, height);
  const float left = std::min(pos.x, start.x);
  const float top = std::min(pos.y, start.y);
  const float right = left + SideLength(pos.x - start.x);
  const float bottom = top + SideLength(pos.y - start.y);
  shape.ClearAllPoints();
  for (_MX_SnapPoint const& corner : {_MX_SnapPoint{left, top}, _MX_SnapPoint{right, top}, _MX_SnapPoint{right, bottom},
                                      _MX_SnapPoint{left, bottom}, _MX_SnapPoint{left, top}}) {
    shape.AddPosToRect(corner);
  }
  StorePolygon(shape);
}

bool CDrawSnapManager::StartMoveInside(CSnapPolygon const& shape, DrawPoint const& point, unsigned width,
                                       unsigned height) {
  if (!CheckPointInPolygon(shape, point, width, height)) {
    return false;
  }
  m_stDownPos = WindowToSnapPoint(point, width, height);
  m_curSnapPolygon = shape;
  m_bMoveShape = true;
  return true;
}

void CDrawSnapManager::MoveShape(CSnapPolygon shape, DrawPoint const& point, unsigned width, unsigned height) {
  const _MX_SnapPoint pos = WindowToSnapPoint(point, width, height);
  if (shape.UpdatePolygonPos(m_curSnapPolygon, SnapEdit::Offset(m_stDownPos, pos))) {
    StorePolygon(shape);
  }
}
