// The overlay function of a view in this edition: after the video, the managers of the view's play
// mode draw their overlays over the play layer: the zoom rubber band in the normal mode while zoom is
// on, the regions in modes 1 to 3, the text overlays in 4 and 5, the polygons and then the lines in
// the snap-drawing mode 6, the detection lines in 8 and the polygons in 9. Nothing in mode 7.

#include "PlayView.h"
#include "PlayViewDraw.h"

void DrawFun(void* user) {
  if (user == nullptr) {
    return;
  }
  PlayView& view = *static_cast<PlayView*>(user);
  const OverlaySize size = PlayLayerOverlaySize(view);
  const unsigned playMode = view.playModeType();
  if (playMode == PLAY_MODE_NORMAL) {
    DrawZoomOverlay(view, size);
  }
  DrawEditorOverlays(view, size, playMode);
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
