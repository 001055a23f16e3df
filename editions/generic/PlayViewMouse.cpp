// Mouse input of a view in this edition: nothing is posted to the page; each press, release, move
// and drag goes to the manager of the view's play mode: the selection and the drag zoom in the
// normal mode, the region editor in modes 1 to 3, the text-overlay manager in modes 4 and 5 and the
// snap manager in modes 6, 8 and 9 (a right press in mode 9 closes the polygon being drawn). Play
// mode 7 takes no mouse work.

#include "PlayView.h"
#include "PlayViewDraw.h"
#include "PluginDelegate.h"

namespace {

constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;
constexpr int kSingleClick = 1;
constexpr int kDoubleClick = 2;

constexpr unsigned kNormalMode = 0;
constexpr unsigned kFieldDetectMode = 9;

bool EditsRegions(unsigned playMode) { return playMode >= 1 && playMode <= 3; }
bool EditsTextOverlays(unsigned playMode) { return playMode == 4 || playMode == 5; }
// Snap drawing, detection lines and field detection.
bool EditsSnapShapes(unsigned playMode) { return playMode == 6 || playMode == 8 || playMode == kFieldDetectMode; }

}  // namespace

CZoomManager_mac* PlayView::activeZoom() const {
  return _playModeType == kNormalMode && m_bZoomEnable ? _zoomMgr.get() : nullptr;
}

void PlayView::mouseDown(int button, int clickCount, appkit::Point point) {
  const DrawPoint drawPoint = convertToDrawPoint(point);
  if (button == kLeftButton && clickCount == kSingleClick) {
    leftPress(drawPoint);
  } else if (button == kLeftButton && clickCount == kDoubleClick) {
    leftDoubleClick(drawPoint);
  } else if (button == kRightButton && clickCount == kSingleClick && _playModeType == kFieldDetectMode) {
    snapRightPress();
  }
}

// Either button, any click count.
void PlayView::mouseUp(int /*button*/, int /*clickCount*/, appkit::Point point) {
  const DrawPoint drawPoint = convertToDrawPoint(point);
  if (CZoomManager_mac* zoom = activeZoom()) {
    ForwardOverlayMouse(*this, zoom, &CDrawManager::MouseUp, drawPoint);
  } else if (EditsRegions(_playModeType)) {
    regionMouseUp(drawPoint);
  } else if (EditsTextOverlays(_playModeType)) {
    ForwardOverlayMouse(*this, _drawOSDMgr.get(), &CDrawManager::MouseUp, drawPoint);
  } else if (EditsSnapShapes(_playModeType)) {
    snapLeftRelease(drawPoint);
  }
}

void PlayView::mouseMove(appkit::Point point) {
  const DrawPoint drawPoint = convertToDrawPoint(point);
  if (EditsRegions(_playModeType)) {
    regionMouseMoved(drawPoint, false);
  } else if (EditsSnapShapes(_playModeType)) {
    snapMouseMove(drawPoint);
  }
}

void PlayView::mouseDragged(appkit::Point point) {
  const DrawPoint drawPoint = convertToDrawPoint(point);
  if (CZoomManager_mac* zoom = activeZoom()) {
    ForwardOverlayMouse(*this, zoom, &CDrawManager::MouseDrag, drawPoint);
  } else if (EditsRegions(_playModeType)) {
    regionMouseMoved(drawPoint, true);
  } else if (EditsTextOverlays(_playModeType)) {
    ForwardOverlayMouse(*this, _drawOSDMgr.get(), &CDrawManager::MouseDrag, drawPoint);
  } else if (EditsSnapShapes(_playModeType)) {
    snapMouseDrag(drawPoint);
  }
}

void PlayView::leftPress(DrawPoint point) {
  if (_playModeType == kNormalMode) {
    postNotification(PluginDelegate::kSelectView);
    if (CZoomManager_mac* zoom = activeZoom()) {
      ForwardOverlayMouse(*this, zoom, &CDrawManager::MouseDown, point);
    }
  } else if (EditsRegions(_playModeType)) {
    regionMouseDown(point);
  } else if (EditsTextOverlays(_playModeType)) {
    ForwardOverlayMouse(*this, _drawOSDMgr.get(), &CDrawManager::MouseDown, point);
  } else if (EditsSnapShapes(_playModeType)) {
    snapLeftPress(point);
  }
}
