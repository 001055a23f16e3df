// Replaced in the generic edition by editions/generic/PlayViewFullScreenEvents.cpp.
// The monitor of a view's own full screen: the window's left-button presses, releases and drags
// reach the view in its layer's coordinates, and Esc leaves.

#include "FullScreenWindow.h"
#include "PlayView.h"

const std::uint64_t PlayView::kFullScreenEventMask = FullScreenWindow::kEventMonitorMask;

void PlayView::fullScreenMonitorEvent(const appkit::Event& event) {
  FullScreenWindow* window = FullScreenWindow::existingInstance();
  if (!_isInfullScreenMode || window == nullptr) {
    return;
  }
  if (event.type == appkit::EventType::KeyDown) {
    if (event.keyCode == FullScreenWindow::kEscapeKeyCode) {
      exitFullScreenMode();
    }
    return;
  }
  const appkit::Point point = window->layer()->convertPoint(event.locationInWindow, layer());
  switch (event.type) {
    case appkit::EventType::LeftMouseDown:
      mouseDown(event.buttonNumber, event.clickCount, point);
      break;
    case appkit::EventType::LeftMouseUp:
      mouseUp(event.buttonNumber, event.clickCount, point);
      break;
    case appkit::EventType::LeftMouseDragged:
      mouseDragged(point);
      break;
    default:
      break;
  }
}
