// The generic edition's mouse input of a view, in the place of src/macLensBridge/PlayViewMouse.cpp:
// nothing is posted to the page. In the normal mode a left press selects the view and, while zoom is
// on, the drag zoom takes it and every drag and release (of either button); the editing modes'
// managers get their steps as in every edition (PlayViewEditorMouse.cpp), and a right press in the
// field-detection mode closes the polygon being drawn. The fisheye mode takes no mouse work.

#include "PlayView.h"
#include "PlayViewDraw.h"
#include "PluginDelegate.h"

namespace {

constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;
constexpr int kSingleClick = 1;
constexpr int kDoubleClick = 2;

}  // namespace

CZoomManager_mac* PlayView::activeZoom() const {
  return _playModeType == PLAY_MODE_NORMAL && m_bZoomEnable ? _zoomMgr.get() : nullptr;
}

void PlayView::mouseDown(int button, int clickCount, appkit::Point point) {
  const DrawPoint drawPoint = convertToDrawPoint(point);
  if (button == kLeftButton && clickCount == kSingleClick) {
    leftPress(drawPoint);
  } else if (button == kLeftButton && clickCount == kDoubleClick) {
    leftDoubleClick(drawPoint);
  } else if (button == kRightButton && clickCount == kSingleClick && _playModeType == PLAY_MODE_FIELD_DETECT) {
    snapRightPress();
  }
}

// Either button, any click count.
void PlayView::mouseUp(int /*button*/, int /*clickCount*/, appkit::Point point) {
  const DrawPoint drawPoint = convertToDrawPoint(point);
  if (CZoomManager_mac* zoom = activeZoom()) {
    ForwardOverlayMouse(*this, zoom, &CDrawManager::MouseUp, drawPoint);
  } else {
    editorMouse(EditorStep::Release, drawPoint);
  }
}

void PlayView::mouseMove(appkit::Point point) { editorMouse(EditorStep::Move, convertToDrawPoint(point)); }

void PlayView::mouseDragged(appkit::Point point) {
  const DrawPoint drawPoint = convertToDrawPoint(point);
  if (CZoomManager_mac* zoom = activeZoom()) {
    ForwardOverlayMouse(*this, zoom, &CDrawManager::MouseDrag, drawPoint);
  } else {
    editorMouse(EditorStep::Drag, drawPoint);
  }
}

void PlayView::leftPress(DrawPoint point) {
  if (_playModeType == PLAY_MODE_NORMAL) {
    postNotification(PluginDelegate::kSelectView);
    if (CZoomManager_mac* zoom = activeZoom()) {
      ForwardOverlayMouse(*this, zoom, &CDrawManager::MouseDown, point);
    }
  } else {
    editorMouse(EditorStep::Press, point);
  }
}
