// The passes of the overlay function that differ by edition: the search line, and the shapes of the
// play mode (snap polygons, lines and points, detection lines, fisheye boxes).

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

void DrawSnapPasses(CDrawSnapManager_mac& snap, OverlaySize size, unsigned playMode) {
  switch (playMode) {
    case PLAY_MODE_SNAP_DRAW:
      DrawSnapShapes(snap, size);
      break;
    case PLAY_MODE_LINE_DETECT:
      snap.DrawDetectLine(nullptr, size.width, size.height);
      break;
    case PLAY_MODE_FIELD_DETECT:
      snap.DrawPolygon(nullptr, size.width, size.height);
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

// In every play mode.
void DrawSearchLineOverlay(PlayView& view) {
  if (view.playbackDrawType() != 0) {
    view.DrawGeneralLine(nullptr);
  }
}

void DrawModeShapes(PlayView& view, OverlaySize size, unsigned playMode) {
#if LB_FEATURE_FISHEYE
  if (playMode == PLAY_MODE_FISHEYE) {
    DrawFisheyeOverlay(view, size);
  }
#endif
  if (CDrawSnapManager_mac* snap = view.drawSnapMgr()) {
    DrawSnapPasses(*snap, size, playMode);
  }
}
