// The monitor of a view's own full screen where the edition decodes: it watches left presses and
// keys only. A double click reaches the view in its layer's coordinates (so that it leaves through
// the view's double-click handling), Esc leaves, and every other event, a single click among them,
// passes on untouched.

#include "FullScreenWindow.h"
#include "PlayView.h"

const std::uint64_t PlayView::kFullScreenEventMask = FullScreenWindow::kPressAndKeyMonitorMask;

void PlayView::fullScreenMonitorEvent(const appkit::Event& event) {
  FullScreenWindow* window = FullScreenWindow::existingInstance();
  if (!_isInfullScreenMode || window == nullptr) {
    return;
  }
  if (event.type == appkit::EventType::LeftMouseDown && event.clickCount == 2) {
    handFullScreenEvent(event, PointerCapture::Step::Press, *window->layer());
  } else if (event.type == appkit::EventType::KeyDown && event.keyCode == FullScreenWindow::kEscapeKeyCode) {
    exitFullScreenMode();
  }
}
