// The instance's windows shown full screen in the editions without custom or fisheye layouts: the
// N x N windows of its grid, in index order. The monitor watches left presses and keys only, so
// releases and drags reach no view there: the gesture a press begins ends with the full screen or
// a layout that moves its cell.

#include <algorithm>

#include "FullScreenWindow.h"
#include "LensBridge.h"
#include "PlayView.h"
#include "PluginDelegate.h"

int PluginDelegate::enterFullScreen() {
  if (_plugin == nullptr) {
    return -1;
  }
  const std::size_t side = _plugin->GetWindowNumType();
  const std::vector<appkit::Ref<PlayView>> views(_playViewArray.begin(),
                                                 _playViewArray.begin() + std::min(side * side, _playViewArray.size()));
  if (!FullScreenWindow::sharedInstance()->addPlayViews(views)) {
    return -1;
  }
  return showFullScreen(views, FullScreenWindow::kPressAndKeyMonitorMask, &PluginDelegate::processMousedownEvent);
}

int PluginDelegate::leaveFullScreen() {
  hideFullScreen();
  _fullScreenDisplay = false;
  return 0;
}

// To the maximised view; else, unless the grid is a single window, to the first view whose cell
// holds the point.
void PluginDelegate::processMousedownEvent(const appkit::Event& event) {
  FullScreenWindow* window = FullScreenWindow::existingInstance();
  if (window == nullptr || event.type != appkit::EventType::LeftMouseDown) {
    return;
  }
  const auto isTarget = [&](const appkit::Ref<PlayView>& view) {
    if (_curMaximizeViewIndex >= 0) {
      return view->index() == _curMaximizeViewIndex;
    }
    return _plugin != nullptr && _plugin->GetWindowNumType() != 1 && view->pointInViewFrame(event.locationInWindow);
  };
  const auto found = std::find_if(_fullScreenViews.begin(), _fullScreenViews.end(), isTarget);
  if (found == _fullScreenViews.end()) {
    return;
  }
  // Keeps the view while its handler runs, whatever it ends.
  const appkit::Ref<PlayView> view = *found;
  _pointerCapture.handed(*view, PointerCapture::Step::Press, event.buttonNumber, *window->layer(),
                         event.locationInWindow);
  const PointerCapture::Dispatch dispatch(_pointerCapture, _fullScreenViews, *window->layer());
  view->mouseDown(event.buttonNumber, event.clickCount,
                  window->layer()->convertPoint(event.locationInWindow, view->layer()));
}
