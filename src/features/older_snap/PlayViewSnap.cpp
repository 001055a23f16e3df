// Snap shapes of a view in the older snap model (without NEWER_SNAP): the snap draw mode, the line
// text without a guard, and the snap manager's share of the mouse in the snap modes 6, 8 and 9, by
// snap draw mode. A press
// that hits or begins a shape shows the crosshair, any other press and every release the arrow;
// the pointer over the first vertex of an unfinished polygon shows the pointing hand.

#include "Cursor.h"
#include "PlayView.h"
#include "PlayViewDraw.h"

namespace {

enum SnapDrawMode : int {
  SNAP_DRAW_NONE = -1,
  SNAP_DRAW_LINE = 0,
  SNAP_DRAW_RECTANGLE = 1,
  SNAP_DRAW_POLYGON = 2,
};

void ShowPressCursor(bool hit) { (hit ? appkit::Cursor::crosshairCursor() : appkit::Cursor::arrowCursor()).set(); }

}  // namespace

void PlayView::SetSnapDrawMode(int mode) {
  m_iSnapDrawMode = mode >= SNAP_DRAW_NONE && mode <= SNAP_DRAW_POLYGON ? mode : SNAP_DRAW_NONE;
  if (m_iSnapDrawMode != SNAP_DRAW_LINE && _drawSnapMgr) {
    _drawSnapMgr->SetAllLineNoEdit();
  }
}

int PlayView::SetSnapLineInfo(const char* text) { return _drawSnapMgr ? _drawSnapMgr->SetDrawLineInfo(text) : 0; }

void PlayView::snapLeftPress(DrawPoint point) {
  if (!_drawSnapMgr) {
    return;
  }
  switch (m_iSnapDrawMode) {
    case SNAP_DRAW_LINE:
      ShowPressCursor(SnapLine_MouseDown(&point));
      break;
    case SNAP_DRAW_RECTANGLE:
      ShowPressCursor(SnapRectangle_MouseDown(&point));
      break;
    case SNAP_DRAW_POLYGON:
      ShowPressCursor(SnapPolygon_MouseDonw(&point));
      break;
    default:
      break;
  }
}

void PlayView::snapLeftRelease(DrawPoint point) {
  if (!_drawSnapMgr) {
    return;
  }
  switch (m_iSnapDrawMode) {
    case SNAP_DRAW_LINE:
      AtOverlayPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseUp_Line, point);
      break;
    case SNAP_DRAW_RECTANGLE:
      AtOverlayPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseUp_Rectangle, point);
      break;
    case SNAP_DRAW_POLYGON:
      _drawSnapMgr->MouseUp_Polygon();
      break;
    default:
      break;
  }
  appkit::Cursor::arrowCursor().set();
}

void PlayView::snapRightPress() {
  if (_drawSnapMgr) {
    _drawSnapMgr->MouseRightDown_Polygon();
  }
}

// The rubber band of a polygon being drawn; the detection-line mode shows none.
void PlayView::snapMouseMove(DrawPoint point) {
  if (!_drawSnapMgr || m_iSnapDrawMode != SNAP_DRAW_POLYGON || !ShowsSnapRubberBand(_playModeType)) {
    return;
  }
  const bool onFirstVertex = SnapPolygon_MouseMove(&point) != 0;
  (onFirstVertex ? appkit::Cursor::pointingHandCursor() : appkit::Cursor::arrowCursor()).set();
}

void PlayView::snapMouseDrag(DrawPoint point) {
  if (!_drawSnapMgr) {
    return;
  }
  switch (m_iSnapDrawMode) {
    case SNAP_DRAW_LINE:
      AtOverlayPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseDrag_Line, point);
      break;
    case SNAP_DRAW_RECTANGLE:
      AtOverlayPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseDrag_Rectangle, point);
      break;
    case SNAP_DRAW_POLYGON:
      SnapPolygon_MouseMove(&point);
      break;
    default:
      break;
  }
}
