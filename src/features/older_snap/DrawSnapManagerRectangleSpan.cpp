// The first rectangle of the older snap manager (without NEWER_SNAP): spanned by a drag from its
// press, whichever way it goes, or moved whole.

#include <algorithm>

#include "DrawSnapManager.h"

#include "SnapEdit.h"

namespace {

// A side below this is taken by its size, whichever way the drag went.
constexpr float kSmallestSide = 0.000001f;

float SideLength(float delta) { return delta > kSmallestSide ? delta : -delta; }

}  // namespace

// The four corners from the top left round, then the top left again as the closing copy.
void CDrawSnapManager::SpanRectangle(DrawPoint const& point, unsigned width, unsigned height) {
  CSnapPolygon shape = m_snapPolygonList.GetCurPolygon(SNAP_POLYGON_RECTANGLE);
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
  m_snapPolygonList.AddPolygon(shape);
}

void CDrawSnapManager::DragRectangle(DrawPoint const& point, unsigned width, unsigned height) {
  MoveShapeWhole(m_snapPolygonList.GetCurPolygon(SNAP_POLYGON_RECTANGLE),
                 SnapEdit::Offset(m_stDownPos, WindowToSnapPoint(point, width, height)));
}
