// The passes of the overlay function that this edition draws otherwise: no search line, and in the
// snap-drawing mode 6 the polygons and then the lines, in mode 8 the detection lines, in mode 9 the
// polygons; nothing in mode 7.

#include "PlayView.h"
#include "PlayViewDraw.h"

void DrawSearchLineOverlay(PlayView& /*view*/) {}

void DrawModeShapes(PlayView& view, OverlaySize size, unsigned playMode) {
  CDrawSnapManager_mac* snap = view.drawSnapMgr();
  if (snap == nullptr) {
    return;
  }
  if (playMode == PLAY_MODE_SNAP_DRAW || playMode == PLAY_MODE_FIELD_DETECT) {
    snap->DrawPolygon(nullptr, size.width, size.height);
  }
  if (playMode == PLAY_MODE_SNAP_DRAW) {
    snap->DrawLine(nullptr, size.width, size.height);
  }
  if (playMode == PLAY_MODE_LINE_DETECT) {
    snap->DrawDetectLine(nullptr, size.width, size.height);
  }
}
