// Browser mouse and key events: the instance hands a mouse event to the view under the pointer,
// or to the view that a press of the event's button took the pointer for (PointerCapture.h); keys
// go to the edition's key rule (LensBridgeKeyDown.cpp).

#include "LensBridge.h"
#include "PlayView.h"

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

PointerCapture::Step CaptureStep(NPCocoaEventType type) {
  switch (type) {
    case NPCocoaEventMouseDown:
      return PointerCapture::Step::Press;
    case NPCocoaEventMouseUp:
      return PointerCapture::Step::Release;
    case NPCocoaEventMouseDragged:
      return PointerCapture::Step::Drag;
    default:
      return PointerCapture::Step::Other;
  }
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
  const PointerCapture::Target target = m_PointerCapture.route(
      m_pPlayViewArray, *m_pPluginLayer, CaptureStep(event.type), event.data.mouse.buttonNumber, point);
  if (target.view == nullptr) {
    return;
  }
  // Keeps the view while its handlers run, whatever they end.
  const appkit::Ref<PlayView> view(target.view);
  const PointerCapture::Dispatch dispatch(m_PointerCapture, m_pPlayViewArray, *m_pPluginLayer);
#if LB_FEATURE_CUSTOM_WINDOWS
  DragCustomWindow(*view, event, point);
#endif
  const appkit::Point inCell = PointerCapture::pointInCell(target, *m_pPluginLayer, point);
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

void CLensBridge::PointerLayoutChanged() {
  if (m_pPluginLayer) {
    m_PointerCapture.layoutChanged(m_pPlayViewArray, *m_pPluginLayer);
  }
}
