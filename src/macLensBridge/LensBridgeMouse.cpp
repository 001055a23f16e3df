// Browser mouse events: the instance finds the view under the pointer and hands the event to it.

#include <vector>

#include "LensBridge.h"
#include "PlayView.h"

namespace {

// The z position of a custom window without a z index of its own.
constexpr double kDefaultWindowZ = 100.0;
// Grid cells stay at 0; only custom windows above this stand in front of others.
constexpr double kRaisedWindowZ = 1.0;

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
    default:
      // Entering, leaving and the wheel have no effect on a view yet.
      break;
  }
}
