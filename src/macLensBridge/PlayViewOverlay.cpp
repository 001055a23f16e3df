// The overlay function of a view: after the video, the managers of the view's play mode draw their
// overlays over the play layer, later passes over earlier ones.

#include "PlayView.h"
#include "PlayViewDraw.h"

namespace {

// Snap polygons, lines and, in the editions that have them, points.
void DrawSnapShapes(CDrawSnapManager_mac& snap, OverlaySize size) {
  snap.DrawPolygon(nullptr, size.width, size.height);
  snap.DrawLine(nullptr, size.width, size.height);
  if (EditionConfig::kSnapPoints) {
    snap.DrawPoint_GDI(nullptr, size.width, size.height);
  }
}

// The snap passes of the snap modes.
void DrawSnapPasses(PlayView& view, OverlaySize size, unsigned playMode) {
  CDrawSnapManager_mac* snap = view.drawSnapMgr();
  if (snap == nullptr) {
    return;
  }
  switch (playMode) {
    case PLAY_MODE_SNAP_DRAW:
      DrawSnapShapes(*snap, size);
      break;
    case PLAY_MODE_LINE_DETECT:
      snap->DrawDetectLine(nullptr, size.width, size.height);
      break;
    case PLAY_MODE_FIELD_DETECT:
      snap->DrawPolygon(nullptr, size.width, size.height);
      break;
    default:
      break;
  }
}

#if LB_FEATURE_FISHEYE
// Only a fisheye view in the page layout draws over its picture: the zoom rubber band while zoom
// is on, else its boxes and label.
void DrawFisheyeOverlay(PlayView& view, OverlaySize size) {
  if (view.expandMode() != 0) {
    return;
  }
  if (view.zoomEnable()) {
    DrawZoomOverlay(view, size);
  } else {
    DrawFishEyeLayerOverlay(view);
  }
}
#endif

}  // namespace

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
  // The search line shows in every mode while it is drawn.
  if (view.playbackDrawType() != 0) {
    view.DrawGeneralLine(nullptr);
  }
  DrawEditorOverlays(view, size, playMode);
  DrawSnapPasses(view, size, playMode);
#if LB_FEATURE_FISHEYE
  if (playMode == PLAY_MODE_FISHEYE) {
    DrawFisheyeOverlay(view, size);
  }
#endif
}
