// The instance's windows shown full screen: handed to the shared full-screen window, which the
// delegate's local event monitor watches for the left button and the Esc key.

#include <algorithm>

#include "Application.h"
#include "FullScreenWindow.h"
#include "LensBridge.h"
#include "PlayView.h"
#include "PluginDelegate.h"
#include "ViewHitTest.h"

namespace {

constexpr unsigned kCustomWindowMode = 1;

bool IsSingleLeftPress(const appkit::Event& event) {
  return event.type == appkit::EventType::LeftMouseDown && event.buttonNumber == 0 && event.clickCount == 1;
}

}  // namespace

int PluginDelegate::fullScreenDisplay(bool on) {
  if (on == _fullScreenDisplay) {
    return -1;
  }
  return on ? enterFullScreen() : leaveFullScreen();
}

int PluginDelegate::enterFullScreen() {
  if (_plugin == nullptr) {
    return -1;
  }
  const unsigned mode = _plugin->GetWndModeType();
  const unsigned count = mode == kCustomWindowMode ? _plugin->GetCusWindowNum() : _plugin->GetWindowNum();
  const std::vector<appkit::Ref<PlayView>> views(
      _playViewArray.begin(), _playViewArray.begin() + std::min<std::ptrdiff_t>(count, _playViewArray.size()));
  FullScreenWindow* window = FullScreenWindow::sharedInstance();
  if (!window->addPlayViews(views, static_cast<int>(_plugin->GetFECWndMode()), static_cast<int>(mode))) {
    return -1;
  }
  _fullScreenViews = views;
  window->setWindowHidden(false);
  addViewStatusChangedObserver();
  // The delegate removes the monitor before it goes.
  _eventMonitor = appkit::Application::addLocalMonitorForEventsMatchingMask(
      FullScreenWindow::kEventMonitorMask, [this](const appkit::Event& event) {
        if (_fullScreenDisplay) {
          if (event.type == appkit::EventType::KeyDown) {
            processKeydownEvent(event);
          } else {
            processMouseEvent(event);
          }
        }
        return std::optional<appkit::Event>(event);
      });
  _fullScreenDisplay = true;
  return 0;
}

int PluginDelegate::leaveFullScreen() {
  for (const appkit::Ref<PlayView>& view : _fullScreenViews) {
    if (view->index() == _curMaximizeViewIndex) {
      view->showNormal();
      break;
    }
  }
  removeViewStatusChangedObserver();
  appkit::Application::removeMonitor(_eventMonitor.get());
  _eventMonitor.reset();
  if (FullScreenWindow* window = FullScreenWindow::existingInstance()) {
    window->setWindowHidden(true);
    window->removePlayViews();
  }
  _fullScreenViews.clear();
  _curMaximizeViewIndex = -1;
  // The full-screen drags moved the custom windows in the list.
  if (_plugin != nullptr && _plugin->GetWndModeType() == kCustomWindowMode) {
    _plugin->PlaceCustomWindows();
  }
  _fullScreenDisplay = false;
  return 0;
}

void PluginDelegate::processKeydownEvent(const appkit::Event& event) {
  if (event.keyCode != FullScreenWindow::kEscapeKeyCode) {
    return;
  }
  for (const appkit::Ref<PlayView>& view : _fullScreenViews) {
    if (view->index() == _curMaximizeViewIndex) {
      view->showNormal();
      return;
    }
  }
  fullScreenDisplay(false);
}

void PluginDelegate::processMouseEvent(const appkit::Event& event) {
  FullScreenWindow* window = FullScreenWindow::existingInstance();
  const appkit::Point location = event.locationInWindow;
  // Keeps the view while the handlers below run, whatever they end.
  const appkit::Ref<PlayView> view(window != nullptr ? ViewUnderPoint(_fullScreenViews, location) : nullptr);
  if (!view || _plugin == nullptr) {
    return;
  }
  _selectedIndex = view->index();
  if (_plugin->GetWndModeType() == kCustomWindowMode) {
    if (IsSingleLeftPress(event)) {
      view->startCustomWindowDrag(location);
    } else if (event.type == appkit::EventType::LeftMouseDragged && view->dragCustomWindowTo(location)) {
      window->updateCustomWindowPos(_selectedIndex);
    }
  }
  const appkit::Point point = window->layer()->convertPoint(location, view->layer());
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
