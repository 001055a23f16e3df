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
  switch (event.type) {
    case appkit::EventType::LeftMouseDown:
      handFullScreenEvent(event, PointerCapture::Step::Press, *window->layer());
      break;
    case appkit::EventType::LeftMouseUp:
      handFullScreenEvent(event, PointerCapture::Step::Release, *window->layer());
      break;
    case appkit::EventType::LeftMouseDragged:
      handFullScreenEvent(event, PointerCapture::Step::Drag, *window->layer());
      break;
    default:
      break;
  }
}
