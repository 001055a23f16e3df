// Replaced in the editions without NEWER_SNAP by
// src/features/older_snap/DrawSnapManagerRectangleSpan.cpp.
// Rectangle shapes of the snap manager: spanning the open rectangle with a drag, and dragging a
// finished rectangle or one of its corners.

#include <cmath>

#include "DrawSnapManager.h"

#include "SnapEdit.h"

using namespace SnapEdit;

namespace {

// Square ratios this small count as none.
constexpr float kNoSize = 0.000001f;

// A corner that a corner drag moves, from the press position of corner `from`, on the axes given.
struct CornerShift {
  int corner;
  int from;
  bool movesX;
  bool movesY;
};

// For each dragged corner (0 top left, 1 top right, 2 bottom right, 3 bottom left; 4 is the
// closing copy of 0): the corner itself and the sides of its neighbours, so that the rectangle
// stays axis-aligned.
struct CornerDrag {
  int count;
  CornerShift shifts[4];
};

constexpr CornerDrag kCornerDrags[] = {
    {4, {{0, 0, true, true}, {4, 0, true, true}, {1, 1, false, true}, {3, 3, true, false}}},
    {4, {{1, 1, true, true}, {0, 0, false, true}, {4, 0, false, true}, {2, 2, true, false}}},
    {3, {{2, 2, true, true}, {1, 1, true, false}, {3, 3, false, true}, {}}},
    {4, {{3, 3, true, true}, {0, 0, true, false}, {4, 0, true, false}, {2, 2, false, true}}},
};
constexpr int kClosingCorner = 4;

bool IsInside(_MX_SnapPoint const& p) { return p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f; }

}  // namespace

// The rectangle spans from the press to the pointer. With a square ratio its height is the ratio
// times its width, downwards from its top, and an event that would take it out of the layer
// changes nothing.
void CDrawSnapManager::SpanRectangle(DrawPoint const& point, unsigned width, unsigned height) {
  const _MX_SnapPoint pointer = WindowToSnapPoint(point, width, height);
  const _MX_SnapPoint press = WindowToSnapPoint(m_rectStartPoint, width, height);
  const float left = std::fmin(press.x, pointer.x);
  const float top = std::fmin(press.y, pointer.y);
  const float spanWidth = std::fabs(pointer.x - press.x);
  const float ratio = m_curSnapPolygon.GetPolygonDrawSquare();
  float spanHeight = std::fabs(pointer.y - press.y);
  if (ratio > kNoSize) {
    spanHeight = ratio * spanWidth;
    if (top < 0.0f || top + spanHeight > 1.0f) {
      return;
    }
  }
  CSnapPolygon shape = m_curSnapPolygon;
  shape.ClearAllPoints();
  const _MX_SnapPoint corners[] = {{left, top},
                                   {left + spanWidth, top},
                                   {left + spanWidth, top + spanHeight},
                                   {left, top + spanHeight},
                                   {left, top}};
  for (_MX_SnapPoint const& corner : corners) {
    shape.AddPosToRect(corner);
  }
  m_snapPolygonList.AddPolygon(shape);
}

void CDrawSnapManager::DragRectangle(DrawPoint const& point, unsigned width, unsigned height) {
  CSnapPolygon shape;
  if (!FindPickedShape(shape)) {
    return;
  }
  const _MX_SnapPoint offset = Offset(m_stDownPos, WindowToSnapPoint(point, width, height));
  if (m_uClickType == SNAP_CLICK_INSIDE) {
    MoveShapeWhole(shape, offset);
  } else if (m_uClickType == SNAP_CLICK_VERTEX) {
    DragRectangleCorner(shape, offset);
  }
}

// With a square ratio the corner moves along the rectangle's diagonal, and an event that would take
// it out of the layer changes nothing; without one the corner stops at the layer's edge. Every
// coordinate written lies within the layer, so the shape written is the one drawn.
void CDrawSnapManager::DragRectangleCorner(CSnapPolygon& shape, _MX_SnapPoint offset) {
  const int dragged = m_iSelPointIndex;
  const float ratio = shape.GetPolygonDrawSquare();
  if (ratio > kNoSize) {
    offset.y = (dragged == 1 || dragged == 3 ? -ratio : ratio) * offset.x;
    if (!IsInside(Moved(m_curSnapPolygon.GetPolygonPoint(dragged), offset))) {
      return;
    }
  }
  const int row = dragged == kClosingCorner ? 0 : dragged;
  if (row >= 0 && row < kClosingCorner) {
    CornerDrag const& drag = kCornerDrags[row];
    for (int index = 0; index < drag.count; ++index) {
      CornerShift const& shift = drag.shifts[index];
      const _MX_SnapPoint from = m_curSnapPolygon.GetPolygonPoint(shift.from);
      const _MX_SnapPoint moved = InsideLayer(Moved(from, offset));
      shape.SetPolygonPoint(shift.corner, {shift.movesX ? moved.x : from.x, shift.movesY ? moved.y : from.y});
    }
  }
  m_snapPolygonList.AddPolygon(shape);
}
