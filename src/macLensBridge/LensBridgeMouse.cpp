// Browser mouse and key events: the instance finds the view under the pointer and hands a mouse
// event to it; the Esc key goes to the page.

#include <cstdint>
#include <vector>

#include "LensBridge.h"
#include "PlayView.h"

namespace {

// The z position of a custom window without a z index of its own.
constexpr double kDefaultWindowZ = 100.0;
// Grid cells stay at 0; only custom windows above this stand in front of others.
constexpr double kRaisedWindowZ = 1.0;

// The key codes of the Esc key: the keyboard's and the character's.
constexpr std::uint16_t kEscapeKeyCode = 53;
constexpr std::uint16_t kEscapeCharacter = 27;

bool IsMouseEvent(NPCocoaEventType type) {
  switch (type) {
    case NPCocoaEventMouseDown:
    case NPCocoaEventMouseUp:
    case NPCocoaEventMouseMoved:
    case NPCocoaEventMouseEntered:
    case NPCocoaEventMouseExited:
    case NPCocoaEventMouseDragged:
    case NPCocoaEventScrollWheel:
      return true;
    default:
      return false;
  }
}

// Of the views whose cell holds the point: the first at the default z position, else the one
// raised highest (the later one on equal values), else the first.
PlayView* ViewUnder(const std::vector<PlayView*>& candidates) {
  if (candidates.empty()) {
    return nullptr;
  }
  PlayView* raised = nullptr;
  for (PlayView* view : candidates) {
    const double z = view->layer()->zPosition();
    if (z == kDefaultWindowZ) {
      return view;
    }
    if (z > kRaisedWindowZ && (raised == nullptr || z >= raised->layer()->zPosition())) {
      raised = view;
    }
  }
  return raised != nullptr ? raised : candidates.front();
}

}  // namespace

bool CLensBridge::HandleNPEvent(void* event) {
  if (event == nullptr) {
    return false;
  }
  const NPCocoaEvent& cocoa = *static_cast<const NPCocoaEvent*>(event);
  if (IsMouseEvent(cocoa.type)) {
    ProcessMouseEvent(cocoa);
  } else if (cocoa.type == NPCocoaEventKeyDown) {
    ProcessKeyDownEvent(cocoa);
  }
  return false;
}

void CLensBridge::ProcessMouseEvent(const NPCocoaEvent& event) {
  // The browser counts y from the top, the root layer from the bottom.
  const appkit::Point point{static_cast<float>(event.data.mouse.pluginX),
                            static_cast<float>(m_pPluginLayer->frame().height() - event.data.mouse.pluginY)};
  std::vector<PlayView*> candidates;
  for (const appkit::Ref<PlayView>& view : m_pPlayViewArray) {
    if (view->pointInViewFrame(point)) {
      candidates.push_back(view.get());
    }
  }
  PlayView* view = ViewUnder(candidates);
  if (view == nullptr) {
    return;
  }
  const appkit::Point inCell = m_pPluginLayer->convertPoint(point, view->layer());
  switch (event.type) {
    case NPCocoaEventMouseDown:
      view->mouseDown(event.data.mouse.buttonNumber, event.data.mouse.clickCount, inCell);
      break;
    case NPCocoaEventMouseUp:
      view->mouseUp(event.data.mouse.buttonNumber, event.data.mouse.clickCount, inCell);
      break;
    case NPCocoaEventMouseMoved:
      view->mouseMove(inCell);
      break;
    case NPCocoaEventMouseDragged:
      view->mouseDragged(inCell);
      break;
    case NPCocoaEventMouseEntered:
      view->mouseEntered(inCell);
      break;
    case NPCocoaEventMouseExited:
      view->mouseExited(inCell);
      break;
    case NPCocoaEventScrollWheel:
      view->mouseWheel(event.data.mouse.deltaX, event.data.mouse.deltaY, event.data.mouse.deltaZ);
      break;
    default:
      break;
  }
}

void CLensBridge::ProcessKeyDownEvent(const NPCocoaEvent& event) {
  const std::uint16_t keyCode = event.data.key.keyCode;
  if (keyCode == kEscapeKeyCode || keyCode == kEscapeCharacter) {
    KeyDownEvent(kEscapeCharacter);
  }
}
