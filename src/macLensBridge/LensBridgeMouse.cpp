// Browser mouse and key events: the instance finds the view under the pointer and hands a mouse
// event to it; keys go to the edition's key rule (LensBridgeKeyDown.cpp).

#include "LensBridge.h"
#include "PlayView.h"
#include "ViewHitTest.h"

namespace {

constexpr unsigned kCustomWindowMode = 1;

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

bool IsSingleLeftPress(const NPCocoaEvent& event) {
  return event.type == NPCocoaEventMouseDown && event.data.mouse.buttonNumber == 0 && event.data.mouse.clickCount == 1;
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
  PlayView* view = ViewUnderPoint(m_pPlayViewArray, point);
  if (view == nullptr) {
    return;
  }
  if (m_iWndModeType == kCustomWindowMode) {
    if (event.type == NPCocoaEventMouseDragged) {
      MouseDragged(point);
    } else if (IsSingleLeftPress(event)) {
      view->startCustomWindowDrag(point);
    }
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
