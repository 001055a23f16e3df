#include "PlayViewDraw.h"

#include <algorithm>

#include "PlayView.h"

namespace {

unsigned Side(int pixels) { return static_cast<unsigned>(std::max(0, pixels)); }

}  // namespace

OverlaySize PlayLayerOverlaySize(const PlayView& view) {
  return OverlaySize{Side(view.playLayerWidth()), Side(view.playLayerHeight())};
}

void DrawZoomOverlay(PlayView& view, OverlaySize size) {
  if (view.zoomEnable() && view.zoomMgr() != nullptr) {
    view.zoomMgr()->Draw(nullptr, size.width, size.height);
  }
}

void DrawEditorOverlays(PlayView& view, OverlaySize size, unsigned playMode) {
  switch (playMode) {
    case PLAY_MODE_MOTION_DETECT:
    case PLAY_MODE_TAMPER_DETECT:
    case PLAY_MODE_PRIVACY_MASK:
      if (view.drawRegionMgr() != nullptr) {
        view.drawRegionMgr()->Draw(nullptr, size.width, size.height);
      }
      break;
    case PLAY_MODE_TEXT_OVERLAY:
    case PLAY_MODE_OSD_SETTING:
      if (view.drawOSDMgr() != nullptr) {
        view.drawOSDMgr()->Draw(nullptr, size.width, size.height);
      }
      break;
    default:
      break;
  }
}

void ForwardOverlayMouse(const PlayView& view, CDrawManager* manager, OverlayMouseOperation operation,
                         DrawPoint const& point) {
  if (manager != nullptr) {
    const OverlaySize size = PlayLayerOverlaySize(view);
    (manager->*operation)(point, size.width, size.height);
  }
}
