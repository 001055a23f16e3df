// Maximise and full screen of one view: the view alone in the shared full-screen window, or its
// cell spread over the area of its superlayer (the plug-in area, or the full-screen window while
// the instance is shown there). A gesture begun in the view's own full screen ends with it.

#include "Application.h"
#include "FullScreenWindow.h"
#include "LensBridge.h"
#include "PlayView.h"
#include "PluginDelegate.h"

namespace {

constexpr unsigned kGridWindowMode = 0;

// The "viewStatus" of "ViewShowStatusChanged".
enum ViewShowStatus : unsigned { kShownNormal = 0, kShownMaximized = 1 };

}  // namespace

void PlayView::enterFullScreenMode() {
  if (playID < 0 || _isInfullScreenMode) {
    return;
  }
  _bFullScreenSwitch = true;
  FullScreenWindow* window = FullScreenWindow::sharedInstance();
  if (!window->addPlayViews({appkit::Ref<PlayView>(this)}, static_cast<int>(FishEyeHooks::WindowMode(*this)),
                            static_cast<int>(kGridWindowMode))) {
    return;
  }
  window->setWindowHidden(false);
  // The monitor holds the view until it is removed.
  _eventMonitor = appkit::Application::addLocalMonitorForEventsMatchingMask(
      kFullScreenEventMask, [self = appkit::Ref<PlayView>(this)](const appkit::Event& event) {
        self->fullScreenMonitorEvent(event);
        return std::optional<appkit::Event>(event);
      });
  _isInfullScreenMode = true;
}

void PlayView::exitFullScreenMode() {
  if (!_isInfullScreenMode) {
    return;
  }
  _bFullScreenSwitch = true;
  // The view hears the end of its open gesture once it is back in its cell.
  const std::vector<appkit::Ref<PlayView>> views{appkit::Ref<PlayView>(this)};
  const PointerCapture::Closing closing(_fullScreenCapture, views, *FullScreenWindow::sharedInstance()->layer());
  // No event reaches the view between the monitor's removal and the hand-back.
  appkit::Application::removeMonitor(_eventMonitor.get());
  appkit::Ref<appkit::Object> monitor = std::move(_eventMonitor);
  if (FullScreenWindow* window = FullScreenWindow::existingInstance()) {
    window->setWindowHidden(true);
    window->removePlayViews();
  }
  _isInfullScreenMode = false;
}

void PlayView::handFullScreenEvent(const appkit::Event& event, PointerCapture::Step step, const appkit::Layer& area) {
  const std::vector<appkit::Ref<PlayView>> views{appkit::Ref<PlayView>(this)};
  _fullScreenCapture.handed(*this, step, event.buttonNumber, area, event.locationInWindow);
  const PointerCapture::Dispatch dispatch(_fullScreenCapture, views, area);
  const appkit::Point point = area.convertPoint(event.locationInWindow, layer());
  switch (step) {
    case PointerCapture::Step::Press:
      mouseDown(event.buttonNumber, event.clickCount, point);
      break;
    case PointerCapture::Step::Release:
      mouseUp(event.buttonNumber, event.clickCount, point);
      break;
    case PointerCapture::Step::Drag:
      mouseDragged(point);
      break;
    case PointerCapture::Step::Other:
      break;
  }
}

void PlayView::showMaximize() {
  _normalRect = layer()->frame();
  if (const appkit::Layer* area = layer()->superlayer()) {
    setFrame(area->frame());
  }
  postNotificationWith(PluginDelegate::kViewShowStatusChanged, PluginDelegate::kViewStatus, kShownMaximized);
  _isMaximize = true;
}

void PlayView::showNormal() {
  if (_isInfullScreenMode) {
    exitFullScreenMode();
  } else if (_isMaximize) {
    setFrame(_normalRect);
    _isMaximize = false;
  }
  postNotificationWith(PluginDelegate::kViewShowStatusChanged, PluginDelegate::kViewStatus, kShownNormal);
}

void PlayView::maximiseDoubleClick() {
  if (_plugin == nullptr || _plugin->GetWndModeType() != kGridWindowMode ||
      (_playModeType != PLAY_MODE_NORMAL && m_iCanFullScreen != 1)) {
    return;
  }
  if (_isMaximize) {
    showNormal();
  } else if (playID >= 0) {
    showMaximize();
  }
}

void PlayView::fullScreenDoubleClick() {
  if (_isInfullScreenMode) {
    exitFullScreenMode();
  } else if (playID >= 0) {
    enterFullScreenMode();
  }
}
