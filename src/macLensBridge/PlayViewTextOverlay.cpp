// The view's text overlays: the page's text-overlay calls, passed to its text-overlay manager.

#include "PlayView.h"
#include "PlayViewDraw.h"

const char* PlayView::getTextOverlay() {
  CDrawOSDManager_mac* overlays = RequireOverlayManager(_drawOSDMgr.get());
  return overlays != nullptr ? overlays->GetDrawContent() : nullptr;
}

int PlayView::setTextOverlay(const char* text) {
  CDrawOSDManager_mac* overlays = RequireOverlayManager(_drawOSDMgr.get());
  return overlays != nullptr ? overlays->SetDrawContent(text) : 0;
}
