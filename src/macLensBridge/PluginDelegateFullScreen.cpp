// The instance's windows shown full screen: the first windows of its layout, or its custom
// windows, arranged by its window and fisheye modes; the monitor watches the left button (press,
// release, drag) and the keys. A left press takes the pointer for its view as in the page.

#include <algorithm>

#include "FullScreenWindow.h"
#include "FishEyeHooks.h"
#include "InstanceLimits.h"
#include "LensBridge.h"
#include "PlayView.h"
#include "PluginDelegate.h"

namespace {

bool IsSingleLeftPress(const appkit::Event& event) {
  return event.type == appkit::EventType::LeftMouseDown && event.buttonNumber == 0 && event.clickCount == 1;
}

PointerCapture::Step CaptureStep(appkit::EventType type) {
  switch (type) {
    case appkit::EventType::LeftMouseDown:
      return PointerCapture::Step::Press;
    case appkit::EventType::LeftMouseUp:
      return PointerCapture::Step::Release;
    case appkit::EventType::LeftMouseDragged:
      return PointerCapture::Step::Drag;
    default:
      return PointerCapture::Step::Other;
  }
}

}  // namespace

int PluginDelegate::enterFullScreen() {
  if (_plugin == nullptr) {
    return -1;
  }
  const unsigned mode = _plugin->GetWndModeType();
  const unsigned count = mode == kCustomWindowMode ? _plugin->GetCusWindowNum() : _plugin->GetWindowNum();
  const std::vector<appkit::Ref<PlayView>> views(
      _playViewArray.begin(), _playViewArray.begin() + std::min<std::ptrdiff_t>(count, _playViewArray.size()));
  FullScreenWindow* window = FullScreenWindow::sharedInstance();
  if (!window->addPlayViews(views, static_cast<int>(FishEyeHooks::LayoutWindowMode(*_plugin)),
                            static_cast<int>(mode))) {
    return -1;
  }
  return showFullScreen(views, FullScreenWindow::kEventMonitorMask, &PluginDelegate::processMouseEvent);
}

int PluginDelegate::leaveFullScreen() {
  hideFullScreen();
  // The full-screen drags moved the custom windows in the list.
  if (_plugin != nullptr && _plugin->GetWndModeType() == kCustomWindowMode) {
    _plugin->PlaceCustomWindows();
  }
  _fullScreenDisplay = false;
  return 0;
}

void PluginDelegate::processMouseEvent(const appkit::Event& event) {
  FullScreenWindow* window = FullScreenWindow::existingInstance();
  if (window == nullptr || _plugin == nullptr) {
    return;
  }
  const appkit::Point location = event.locationInWindow;
  const PointerCapture::Target target =
      _pointerCapture.route(_fullScreenViews, *window->layer(), CaptureStep(event.type), event.buttonNumber, location);
  // Keeps the view while the handlers below run, whatever they end.
  const appkit::Ref<PlayView> view(target.view);
  if (!view) {
    return;
  }
  _selectedIndex = view->index();
  const PointerCapture::Dispatch dispatch(_pointerCapture, _fullScreenViews, *window->layer());
  if (_plugin->GetWndModeType() == kCustomWindowMode) {
    if (IsSingleLeftPress(event)) {
      view->startCustomWindowDrag(location);
    } else if (event.type == appkit::EventType::LeftMouseDragged && view->dragCustomWindowTo(location)) {
      window->updateCustomWindowPos(_selectedIndex);
    }
  }
  const appkit::Point point = PointerCapture::pointInCell(target, *window->layer(), location);
  switch (event.type) {
    case appkit::EventType::LeftMouseDown:
      view->mouseDown(event.buttonNumber, event.clickCount, point);
      break;
    case appkit::EventType::LeftMouseUp:
      view->mouseUp(event.buttonNumber, event.clickCount, point);
      break;
    case appkit::EventType::LeftMouseDragged:
      view->mouseDragged(point);
      break;
    default:
      break;
  }
}
