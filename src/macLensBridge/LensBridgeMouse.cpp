// Browser mouse and key events: the instance finds the view under the pointer and hands a mouse
// event to it; keys go to the edition's key rule (LensBridgeKeyDown.cpp).
// A press takes the pointer for its view, as desktop toolkits do: the drags and the release of
// that button go to that view wherever the pointer is, at the nearest point of its cell, so a
// gesture released outside the plug-in or over another view still ends where it began.

#include <algorithm>

#include "LensBridge.h"
#include "PlayView.h"
#include "ViewHitTest.h"

namespace {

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

appkit::Point InsideBounds(appkit::Point point, const appkit::Rect& bounds) {
  return {std::clamp(point.x, bounds.minX(), bounds.maxX()), std::clamp(point.y, bounds.minY(), bounds.maxY())};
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
  PlayView* holder = PointerHolder(event);
  PlayView* view = holder != nullptr ? holder : ViewUnderPoint(m_pPlayViewArray, point);
  if (event.type == NPCocoaEventMouseDown) {
    m_iPointerWindow = view != nullptr ? view->index() : -1;
    m_iPointerButton = event.data.mouse.buttonNumber;
  } else if (holder != nullptr && event.type == NPCocoaEventMouseUp) {
    m_iPointerWindow = -1;
  }
  if (view == nullptr) {
    return;
  }
#if LB_FEATURE_CUSTOM_WINDOWS
  DragCustomWindow(*view, event, point);
#endif
  appkit::Point inCell = m_pPluginLayer->convertPoint(point, view->layer());
  if (holder != nullptr) {
    inCell = InsideBounds(inCell, view->layer()->bounds());
  }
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

PlayView* CLensBridge::PointerHolder(const NPCocoaEvent& event) const {
  const bool held = event.type == NPCocoaEventMouseDragged ||
                    (event.type == NPCocoaEventMouseUp && event.data.mouse.buttonNumber == m_iPointerButton);
  return held && m_iPointerWindow >= 0 ? GetPlayView(static_cast<unsigned>(m_iPointerWindow)) : nullptr;
}
