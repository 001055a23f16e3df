// The instance's windows shown full screen, as every edition shows them: the shared full-screen
// window in front, the views' status observed, a local event monitor for the edition's mouse
// handler, and the Esc key, which first returns a maximised view to normal and then leaves. The
// gestures begun there end with it.

#include "Application.h"
#include "FullScreenWindow.h"
#include "PlayView.h"
#include "PluginDelegate.h"

int PluginDelegate::fullScreenDisplay(bool on) {
  if (on == _fullScreenDisplay) {
    return -1;
  }
  if (on) {
    return enterFullScreen();
  }
  // The views hear the ends of their open gestures once they are back in their cells.
  const PointerCapture::Closing closing(_pointerCapture, _fullScreenViews,
                                        *FullScreenWindow::sharedInstance()->layer());
  return leaveFullScreen();
}

int PluginDelegate::showFullScreen(const std::vector<appkit::Ref<PlayView>>& views, std::uint64_t eventMask,
                                   MouseHandler mouse) {
  _fullScreenViews = views;
  FullScreenWindow::sharedInstance()->setWindowHidden(false);
  addViewStatusChangedObserver();
  // The delegate removes the monitor before it goes.
  _eventMonitor =
      appkit::Application::addLocalMonitorForEventsMatchingMask(eventMask, [this, mouse](const appkit::Event& event) {
        if (_fullScreenDisplay) {
          if (event.type == appkit::EventType::KeyDown) {
            processKeydownEvent(event);
          } else {
            (this->*mouse)(event);
          }
        }
        return std::optional<appkit::Event>(event);
      });
  _fullScreenDisplay = true;
  return 0;
}

void PluginDelegate::hideFullScreen() {
  showMaximizedViewNormal();
  removeViewStatusChangedObserver();
  appkit::Application::removeMonitor(_eventMonitor.get());
  _eventMonitor.reset();
  if (FullScreenWindow* window = FullScreenWindow::existingInstance()) {
    window->setWindowHidden(true);
    window->removePlayViews();
  }
  _fullScreenViews.clear();
  _curMaximizeViewIndex = -1;
}

bool PluginDelegate::showMaximizedViewNormal() {
  for (const appkit::Ref<PlayView>& view : _fullScreenViews) {
    if (view->index() == _curMaximizeViewIndex) {
      view->showNormal();
      return true;
    }
  }
  return false;
}

void PluginDelegate::fullScreenLayoutChanged(PlayView& changed) {
  // Only the full screen observes its views' status.
  FullScreenWindow* window = FullScreenWindow::existingInstance();
  if (window == nullptr) {
    return;
  }
  // The view itself keeps its gesture, as a view maximised in the page does; the cells it hid or
  // showed again end theirs.
  _pointerCapture.keepCell({appkit::Ref<PlayView>(&changed)});
  _pointerCapture.layoutChanged(_fullScreenViews, *window->layer());
}

void PluginDelegate::processKeydownEvent(const appkit::Event& event) {
  if (event.keyCode == FullScreenWindow::kEscapeKeyCode && !showMaximizedViewNormal()) {
    fullScreenDisplay(false);
  }
}
