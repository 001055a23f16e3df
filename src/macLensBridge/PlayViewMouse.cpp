// Replaced in the generic edition by editions/generic/PlayViewMouse.cpp.
// Mouse input of a view. Every press, release, move and drag that the view takes is posted as a
// "MouseEvent" notification first, then handed to the manager of the view's play mode: the
// selection and the drag zoom in the normal and fisheye modes, the search line in the normal mode,
// the fisheye side in the fisheye mode, and the editing modes' managers as every edition hands them
// their steps (PlayViewEditorMouse.cpp). A right release posts a sub-window event in the normal mode
// and goes to the snap manager in its modes.
// The delegate's handlers run inside each post and may call back into the view (stop its play,
// disable its zoom, change the play mode), so every step after a post reads the view's state anew.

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
  if (zoom != nullptr && _playModeType == PLAY_MODE_NORMAL && _bFullScreenSwitch) {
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
  editorMouse(EditorStep::Move, drawPoint);
}

void PlayView::mouseDragged(appkit::Point point) {
  const DrawPoint drawPoint = trackPoint(point);
  postNotification(PluginDelegate::kMouseEvent, MOUSE_DRAG);
  if (activeZoom() != nullptr) {
    if (CZoomManager_mac* zoom = zoomAfterSwitch()) {
      const OverlaySize size = PlayLayerOverlaySize(*this);
      zoom->MouseDrag(drawPoint, size.width, size.height);
    }
  } else if (_playModeType == PLAY_MODE_FISHEYE) {
    FishEyeHooks::Drag(*this, drawPoint);
  } else {
    editorMouse(EditorStep::Drag, drawPoint);
  }
}

void PlayView::leftPress(DrawPoint point) {
  if (IsNormalOrFisheye(_playModeType)) {
    postNotification(PluginDelegate::kSelectView);
    if (CZoomManager_mac* zoom = zoomAfterSwitch()) {
      const OverlaySize size = PlayLayerOverlaySize(*this);
      zoom->MouseDown(point, size.width, size.height);
    }
    if (_playModeType == PLAY_MODE_NORMAL) {
      searchLinePress(point);
    } else if (!activeZoom()) {
      FishEyeHooks::Press(*this, point);
    }
  } else {
    editorMouse(EditorStep::Press, point);
  }
}

void PlayView::leftRelease(DrawPoint point) {
  if (CZoomManager_mac* zoom = zoomAfterSwitch()) {
    const OverlaySize size = PlayLayerOverlaySize(*this);
    zoom->MouseUp(point, size.width, size.height);
  }
  if (_playModeType == PLAY_MODE_NORMAL) {
    searchLineRelease(point);
  } else if (_playModeType == PLAY_MODE_FISHEYE) {
    if (!activeZoom()) {
      FishEyeHooks::Release(*this);
    }
  } else {
    editorMouse(EditorStep::Release, point);
  }
}

void PlayView::rightRelease() {
  if (_playModeType == PLAY_MODE_NORMAL) {
    postNotification(PluginDelegate::kSubWndEvent, kSubWndRightRelease);
  } else if (EditsSnapShapes(_playModeType)) {
    snapRightRelease();
  }
}
