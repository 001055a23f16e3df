// The overlay function of a view: after the video, the managers of the view's play mode draw their
// overlays over the play layer, later passes over earlier ones.

#include "PlayView.h"
#include "PlayViewDraw.h"

namespace {

void DrawZoomBand(PlayView& view, OverlaySize size) {
  if (view.zoomEnable() && view.zoomMgr() != nullptr) {
    view.zoomMgr()->Draw(nullptr, size.width, size.height);
  }
}

void DrawRegions(PlayView& view, OverlaySize size) {
  if (view.drawRegionMgr() != nullptr) {
    view.drawRegionMgr()->Draw(nullptr, size.width, size.height);
  }
}

void DrawTextOverlays(PlayView& view, OverlaySize size) {
  if (view.drawOSDMgr() != nullptr) {
    view.drawOSDMgr()->Draw(nullptr, size.width, size.height);
  }
}

// Snap polygons, lines and, in the editions that have them, points.
void DrawSnapShapes(PlayView& view, OverlaySize size) {
  if (CDrawSnapManager_mac* snap = view.drawSnapMgr()) {
    snap->DrawPolygon(nullptr, size.width, size.height);
    snap->DrawLine(nullptr, size.width, size.height);
#if LB_FEATURE_SNAP_POINTS
    snap->DrawPoint_GDI(nullptr, size.width, size.height);
#endif
  }
}

void DrawDetectLines(PlayView& view, OverlaySize size) {
  if (CDrawSnapManager_mac* snap = view.drawSnapMgr()) {
    snap->DrawDetectLine(nullptr, size.width, size.height);
  }
}

void DrawSnapPolygons(PlayView& view, OverlaySize size) {
  if (CDrawSnapManager_mac* snap = view.drawSnapMgr()) {
    snap->DrawPolygon(nullptr, size.width, size.height);
  }
}

// Only a fisheye view in the page layout draws over its picture: the zoom rubber band while zoom
// is on, else its boxes and label.
void DrawFisheyeOverlay(PlayView& view, OverlaySize size) {
  if (!FishEyeHooks::DrawsOverlay(view)) {
    return;
  }
  if (view.zoomEnable()) {
    DrawZoomBand(view, size);
  } else {
    FishEyeHooks::DrawOverlay(view);
  }
}

}  // namespace

// Later passes draw over earlier ones.
void DrawFun(void* user) {
  if (user == nullptr) {
    return;
  }
  PlayView& view = *static_cast<PlayView*>(user);
  const OverlaySize size = PlayLayerOverlaySize(view);
  const unsigned playMode = view.playModeType();
  if (playMode == PLAY_MODE_NORMAL) {
    DrawZoomBand(view, size);
  }
#if LB_FEATURE_SEARCH_LINES
  // The search line shows in every mode while it is drawn.
  if (view.playbackDrawType() != 0) {
    view.DrawGeneralLine(nullptr);
  }
#endif
  switch (playMode) {
    case PLAY_MODE_MOTION_DETECT:
    case PLAY_MODE_TAMPER_DETECT:
    case PLAY_MODE_PRIVACY_MASK:
      DrawRegions(view, size);
      break;
    case PLAY_MODE_TEXT_OVERLAY:
    case PLAY_MODE_OSD_SETTING:
      DrawTextOverlays(view, size);
      break;
    case PLAY_MODE_SNAP_DRAW:
      DrawSnapShapes(view, size);
      break;
    case PLAY_MODE_FISHEYE:
      DrawFisheyeOverlay(view, size);
      break;
    case PLAY_MODE_LINE_DETECT:
      DrawDetectLines(view, size);
      break;
    case PLAY_MODE_FIELD_DETECT:
      DrawSnapPolygons(view, size);
      break;
    default:
      break;
  }
}
