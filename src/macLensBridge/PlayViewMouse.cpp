// Replaced in the generic edition by editions/generic/PlayViewMouse.cpp.
// Mouse input of a view. Every press, release, move and drag that the view takes is posted as a
// "MouseEvent" notification first, then handed to the manager of the view's play mode: the
// selection and the drag zoom in the normal and fisheye modes, the region editor in modes 1 to 3,
// the text-overlay manager in modes 4 and 5, the snap manager in modes 6, 8 and 9 and for the search
// line in the normal mode.
// The delegate's handlers run inside each post and may call back into the view (stop its play,
// disable its zoom, change the play mode), so every step after a post reads the view's state anew.

#include "Cursor.h"
#include "DrawCoordinates.h"
#include "PlayView.h"
#include "PlayViewDraw.h"
#include "PluginDelegate.h"

namespace {

constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;
constexpr int kSingleClick = 1;
constexpr int kDoubleClick = 2;

// The "eventType" of a "MouseEvent" notification.
enum MouseEventType : unsigned {
  MOUSE_LEFT_DOWN = 1,
  MOUSE_LEFT_DOUBLE_CLICK = 2,
  MOUSE_LEFT_UP = 3,
  MOUSE_RIGHT_DOWN = 4,
  MOUSE_RIGHT_UP = 5,
  MOUSE_MOVE = 6,
  MOUSE_DRAG = 7,
};

// The sub-window event of a right release in the normal mode.
constexpr unsigned kSubWndRightRelease = 4;

constexpr unsigned kNormalMode = 0;
constexpr unsigned kFisheyeMode = 7;

bool EditsRegions(unsigned playMode) { return playMode >= 1 && playMode <= 3; }
bool EditsTextOverlays(unsigned playMode) { return playMode == 4 || playMode == 5; }
// Snap drawing, detection lines and field detection.
bool EditsSnapShapes(unsigned playMode) { return playMode == 6 || playMode == 8 || playMode == 9; }

// The modes in which a left press selects the view and zoom takes the left button.
bool IsNormalOrFisheye(unsigned playMode) { return playMode == kNormalMode || playMode == kFisheyeMode; }

}  // namespace

DrawPoint PlayView::trackPoint(appkit::Point point) {
  const DrawPoint drawPoint = convertToDrawPoint(point);
  const OverlaySize size = PlayLayerOverlaySize(*this);
  m_ptViewPoint = DrawCoordinates::WindowToSnapPoint(drawPoint, size.width, size.height);
  return drawPoint;
}

CZoomManager_mac* PlayView::activeZoom() const {
  return IsNormalOrFisheye(_playModeType) && m_bZoomEnable ? _zoomMgr.get() : nullptr;
}

CZoomManager_mac* PlayView::zoomAfterSwitch() {
  CZoomManager_mac* zoom = activeZoom();
  if (zoom != nullptr && _playModeType == kNormalMode && _bFullScreenSwitch) {
    _bFullScreenSwitch = false;
    return nullptr;
  }
  return zoom;
}

void PlayView::mouseDown(int button, int clickCount, appkit::Point point) {
  if (button == kRightButton) {
    trackPoint(point);
    postNotification(PluginDelegate::kMouseEvent, MOUSE_RIGHT_DOWN);
  } else if (button == kLeftButton && clickCount == kSingleClick) {
    FishEyeHooks::Click(*this, false);
    const DrawPoint drawPoint = trackPoint(point);
    postNotification(PluginDelegate::kMouseEvent, MOUSE_LEFT_DOWN);
    leftPress(drawPoint);
  } else if (button == kLeftButton && clickCount == kDoubleClick) {
    FishEyeHooks::Click(*this, true);
    const DrawPoint drawPoint = trackPoint(point);
    postNotification(PluginDelegate::kMouseEvent, MOUSE_LEFT_DOUBLE_CLICK);
    leftDoubleClick(drawPoint);
  }
}

void PlayView::mouseUp(int button, int /*clickCount*/, appkit::Point point) {
  if (button == kRightButton) {
    trackPoint(point);
    postNotification(PluginDelegate::kMouseEvent, MOUSE_RIGHT_UP);
    rightRelease();
  } else if (button == kLeftButton) {
    const DrawPoint drawPoint = trackPoint(point);
    postNotification(PluginDelegate::kMouseEvent, MOUSE_LEFT_UP);
    leftRelease(drawPoint);
  }
}

void PlayView::mouseMove(appkit::Point point) {
  const DrawPoint drawPoint = trackPoint(point);
  postNotification(PluginDelegate::kMouseEvent, MOUSE_MOVE);
  if (EditsRegions(_playModeType)) {
    regionMouseMoved(drawPoint, false);
  } else if (EditsSnapShapes(_playModeType)) {
    snapMouseMove(drawPoint);
  }
}

void PlayView::mouseDragged(appkit::Point point) {
  const DrawPoint drawPoint = trackPoint(point);
  postNotification(PluginDelegate::kMouseEvent, MOUSE_DRAG);
  if (activeZoom() != nullptr) {
    if (CZoomManager_mac* zoom = zoomAfterSwitch()) {
      const OverlaySize size = PlayLayerOverlaySize(*this);
      zoom->MouseDrag(drawPoint, size.width, size.height);
    }
  } else if (_playModeType == kFisheyeMode) {
    FishEyeHooks::Drag(*this, drawPoint);
  } else if (EditsRegions(_playModeType)) {
    regionMouseMoved(drawPoint, true);
  } else if (EditsTextOverlays(_playModeType)) {
    ForwardOverlayMouse(*this, _drawOSDMgr.get(), &CDrawManager::MouseDrag, drawPoint);
  } else if (EditsSnapShapes(_playModeType)) {
    snapMouseDrag(drawPoint);
  }
}

void PlayView::leftPress(DrawPoint point) {
  if (IsNormalOrFisheye(_playModeType)) {
    postNotification(PluginDelegate::kSelectView);
    if (CZoomManager_mac* zoom = zoomAfterSwitch()) {
      const OverlaySize size = PlayLayerOverlaySize(*this);
      zoom->MouseDown(point, size.width, size.height);
    }
    if (_playModeType == kNormalMode) {
      searchLinePress(point);
    } else if (!activeZoom()) {
      FishEyeHooks::Press(*this, point);
    }
  } else if (EditsRegions(_playModeType)) {
    regionMouseDown(point);
  } else if (EditsTextOverlays(_playModeType)) {
    ForwardOverlayMouse(*this, _drawOSDMgr.get(), &CDrawManager::MouseDown, point);
  } else if (EditsSnapShapes(_playModeType)) {
    snapLeftPress(point);
  }
}

void PlayView::leftRelease(DrawPoint point) {
  if (CZoomManager_mac* zoom = zoomAfterSwitch()) {
    const OverlaySize size = PlayLayerOverlaySize(*this);
    zoom->MouseUp(point, size.width, size.height);
  }
  if (_playModeType == kNormalMode) {
    searchLineRelease(point);
  } else if (_playModeType == kFisheyeMode) {
    if (!activeZoom()) {
      FishEyeHooks::Release(*this);
    }
  } else if (EditsRegions(_playModeType)) {
    regionMouseUp(point);
  } else if (EditsTextOverlays(_playModeType)) {
    ForwardOverlayMouse(*this, _drawOSDMgr.get(), &CDrawManager::MouseUp, point);
  } else if (EditsSnapShapes(_playModeType)) {
    snapLeftRelease(point);
  }
}

void PlayView::rightRelease() {
  if (_playModeType == kNormalMode) {
    postNotification(PluginDelegate::kSubWndEvent, kSubWndRightRelease);
  } else if (EditsSnapShapes(_playModeType)) {
    snapRightRelease();
  }
}
