// The view's detection regions: the page's region calls and the region editor's share of the
// mouse in play modes 1 to 3.

#include "Cursor.h"
#include "PlayView.h"
#include "PlayViewDraw.h"
#include "PluginError.h"

namespace {

// Joins the region manager to the page and the mouse. Page calls read, replace or clear the
// manager's content, presses and releases are forwarded to it, and moves and drags ask it for a
// hit code that picks the cursor. The view keeps the drawing flag itself; setDrawStatus sets it
// and regionDoubleClick reads it.
const appkit::Cursor& CursorOf(RegionCursor cursor) {
  switch (cursor) {
    case RegionCursor::ResizeLeftRight:
      return appkit::Cursor::resizeLeftRightCursor();
    case RegionCursor::Crosshair:
      return appkit::Cursor::crosshairCursor();
    case RegionCursor::ResizeUpDown:
      return appkit::Cursor::resizeUpDownCursor();
    case RegionCursor::OpenHand:
      return appkit::Cursor::openHandCursor();
    case RegionCursor::ClosedHand:
      return appkit::Cursor::closedHandCursor();
    // Leaves the switch for the arrow below, which also answers for a value outside the
    // enumerators.
    case RegionCursor::Arrow:
      break;
  }
  return appkit::Cursor::arrowCursor();
}

CDrawRegionManager_mac* RequireRegions(const PlayView& view) { return RequireOverlayManager(view.drawRegionMgr()); }

// A move or drag over the regions: the cursor of the manager's hit code.
void ShowRegionCursor(const PlayView& view, DrawPoint point, bool buttonDown) {
  if (CDrawRegionManager_mac* regions = view.drawRegionMgr()) {
    const OverlaySize size = PlayLayerOverlaySize(view);
    // Called for plain moves as well as drags; the button state only affects which cursor the hit
    // code maps to.
    const unsigned hitCode = regions->MouseDragEx(point, size.width, size.height);
    CursorOf(RegionCursorForHitCode(hitCode, buttonDown)).set();
  }
}

}  // namespace

const char* PlayView::getRegionInfo() {
  CDrawRegionManager_mac* regions = RequireRegions(*this);
  return regions != nullptr ? regions->GetDrawContent() : nullptr;
}

int PlayView::setRegionInfo(const char* text) {
  if (text == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
    return -1;
  }
  CDrawRegionManager_mac* regions = RequireRegions(*this);
  // Without a region manager the answer is 0, while a null text is refused with -1 before the
  // manager is looked up.
  return regions != nullptr ? regions->SetDrawContent(text) : 0;
}

int PlayView::setDrawStatus(bool drawing) {
  // Stored even when there is no manager, which is then simply not told; this is why the member is
  // tested directly here instead of through RequireRegions.
  isDrawingRegion = drawing;
  if (_drawRegionMgr) {
    _drawRegionMgr->SetDrawRegionStatus(drawing);
  }
  return 0;
}

int PlayView::clearRegion() {
  if (CDrawRegionManager_mac* regions = RequireRegions(*this)) {
    regions->ClearDrawContent();
  }
  return 0;
}

void PlayView::regionMouseDown(DrawPoint point) {
  // The handler is passed as a member pointer, so press and release share one forwarding helper
  // and differ only in the method named.
  ForwardOverlayMouse(*this, _drawRegionMgr.get(), &CDrawManager::MouseDown, point);
}

void PlayView::regionMouseUp(DrawPoint point) {
  ForwardOverlayMouse(*this, _drawRegionMgr.get(), &CDrawManager::MouseUp, point);
}

void PlayView::regionMouseMove(DrawPoint point) { ShowRegionCursor(*this, point, false); }

void PlayView::regionMouseDrag(DrawPoint point) { ShowRegionCursor(*this, point, true); }

// Sets every cell of a move-detection grid while the page lets the user draw.
void PlayView::regionDoubleClick() {
  // The other region modes, tamper detection and privacy mask, ignore the double click, as does
  // motion detection while drawing is off.
  if (_drawRegionMgr && _playModeType == PLAY_MODE_MOTION_DETECT && isDrawingRegion) {
    _drawRegionMgr->MouseDoubleClick();
  }
}
