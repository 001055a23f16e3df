#include "PlayViewDraw.h"

#include <algorithm>

#include "PlayView.h"

namespace {

unsigned Side(int pixels) { return static_cast<unsigned>(std::max(0, pixels)); }

// The regions in play modes 1 to 3, the text overlays in 4 and 5.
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

}  // namespace

OverlaySize PlayLayerOverlaySize(const PlayView& view) {
  return OverlaySize{Side(view.playLayerWidth()), Side(view.playLayerHeight())};
}

void DrawZoomOverlay(PlayView& view, OverlaySize size) {
  if (view.zoomEnable() && view.zoomMgr() != nullptr) {
    view.zoomMgr()->Draw(nullptr, size.width, size.height);
  }
}

void ForwardOverlayMouse(const PlayView& view, CDrawManager* manager, OverlayMouseOperation operation,
                         DrawPoint const& point) {
  if (manager != nullptr) {
    const OverlaySize size = PlayLayerOverlaySize(view);
    (manager->*operation)(point, size.width, size.height);
  }
}

// Later passes draw over earlier ones.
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
  DrawSearchLineOverlay(view);
  DrawEditorOverlays(view, size, playMode);
  DrawModeShapes(view, size, playMode);
}
