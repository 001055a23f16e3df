// Mouse input of a view: the events the instance routes to it, handed to the manager of the
// view's play mode. So far the region editor of play modes 1 to 3 and the text-overlay manager of
// play modes 4 and 5 take part.

#include "PlayView.h"
#include "PlayViewDraw.h"
#include "PluginManager.h"

namespace {

constexpr int kLeftButton = 0;
constexpr int kSingleClick = 1;
constexpr int kDoubleClick = 2;

bool EditsRegions(unsigned playMode) { return playMode >= 1 && playMode <= 3; }
bool EditsTextOverlays(unsigned playMode) { return playMode == 4 || playMode == 5; }

// The modes in which a double click toggles full screen whatever m_iCanFullScreen says.
bool DoubleClickTogglesFullScreen(unsigned playMode) { return playMode == 0 || playMode == 7; }

}  // namespace

DrawPoint PlayView::convertToDrawPoint(appkit::Point point) const {
  const float y = static_cast<float>(playLayerHeight()) - static_cast<float>(point.y);
  return DrawPoint{DrawCoordinates::TruncateToInt(static_cast<float>(point.x)), DrawCoordinates::TruncateToInt(y)};
}

void PlayView::mouseDown(int button, int clickCount, appkit::Point point) {
  if (button != kLeftButton) {
    return;
  }
  if (clickCount == kSingleClick) {
    if (EditsRegions(_playModeType)) {
      regionMouseDown(convertToDrawPoint(point));
    } else if (EditsTextOverlays(_playModeType)) {
      ForwardOverlayMouse(*this, _drawOSDMgr.get(), &CDrawManager::MouseDown, convertToDrawPoint(point));
    }
  } else if (clickCount == kDoubleClick) {
    leftDoubleClick();
  }
}

void PlayView::mouseUp(int button, int /*clickCount*/, appkit::Point point) {
  if (button == kLeftButton && EditsRegions(_playModeType)) {
    regionMouseUp(convertToDrawPoint(point));
  } else if (button == kLeftButton && EditsTextOverlays(_playModeType)) {
    ForwardOverlayMouse(*this, _drawOSDMgr.get(), &CDrawManager::MouseUp, convertToDrawPoint(point));
  }
}

void PlayView::mouseMove(appkit::Point point) {
  if (EditsRegions(_playModeType)) {
    regionMouseMoved(convertToDrawPoint(point), false);
  }
}

void PlayView::mouseDragged(appkit::Point point) {
  if (EditsRegions(_playModeType)) {
    regionMouseMoved(convertToDrawPoint(point), true);
  } else if (EditsTextOverlays(_playModeType)) {
    ForwardOverlayMouse(*this, _drawOSDMgr.get(), &CDrawManager::MouseDrag, convertToDrawPoint(point));
  }
}

// The zero-channel enlargement, maximising and full-screen switches that take a double click
// before the region editor are not made here yet; the click only reaches the editor when none
// of them applies.
void PlayView::leftDoubleClick() {
  if (m_bZeroChanPlaying || CPluginManager::GetInstance()->GetFullScreenMode() != 0) {
    return;
  }
  if (DoubleClickTogglesFullScreen(_playModeType) || m_iCanFullScreen == 1) {
    return;
  }
  regionDoubleClick();
}
