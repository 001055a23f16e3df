// The view's text overlays: the page's text-overlay calls and the text-overlay manager's share of
// the mouse in play modes 4 and 5.

#include "PlayView.h"
#include "PlayViewDraw.h"
#include "PluginError.h"

namespace {

// The text-overlay manager, or null with last error 7.
CDrawOSDManager_mac* RequireTextOverlays(const PlayView& view) {
  CDrawOSDManager_mac* overlays = view.drawOSDMgr();
  if (overlays == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_NO_OBJECT);
  }
  return overlays;
}

}  // namespace

const char* PlayView::getTextOverlay() {
  CDrawOSDManager_mac* overlays = RequireTextOverlays(*this);
  return overlays != nullptr ? overlays->GetDrawContent() : nullptr;
}

int PlayView::setTextOverlay(const char* text) {
  CDrawOSDManager_mac* overlays = RequireTextOverlays(*this);
  return overlays != nullptr ? overlays->SetDrawContent(text) : 0;
}

void PlayView::textOverlayMouseDown(DrawPoint point) {
  if (_drawOSDMgr) {
    const OverlaySize size = PlayLayerOverlaySize(*this);
    _drawOSDMgr->MouseDown(point, size.width, size.height);
  }
}

void PlayView::textOverlayMouseUp(DrawPoint point) {
  if (_drawOSDMgr) {
    const OverlaySize size = PlayLayerOverlaySize(*this);
    _drawOSDMgr->MouseUp(point, size.width, size.height);
  }
}

void PlayView::textOverlayMouseDragged(DrawPoint point) {
  if (_drawOSDMgr) {
    const OverlaySize size = PlayLayerOverlaySize(*this);
    _drawOSDMgr->MouseDrag(point, size.width, size.height);
  }
}
