// Page events: engine messages, HTTP answers and view events become calls of
// the page's functions, built by PageCall and delivered through the delegate.

#include <cstring>
#include <string>

#include "FishEyeHooks.h"
#include "InstanceLimits.h"
#include "LensBridge.h"
#include "PageCall.h"
#include "PlayView.h"
#include "PluginDelegate.h"
#include "PluginError.h"
#include "SnapPickEvents.h"
#include "ViewText.h"
#include "XMLText.h"

namespace {

// The page's event code of a completed search line.
constexpr int kPageEventSearchLineDrawn = 69;

// Window indexes are compared as unsigned, so that a negative one is out of range too.
bool IsWindowIndex(int window) { return static_cast<unsigned>(window) < kViewCount; }

}  // namespace

void CLensBridge::ProcessMXCallBack(int type, int windowIndex, int /*param*/) {
  DeliverJSEvent(PageCall::PluginEventHandler(type, windowIndex, 0).c_str());
}

#if LB_FEATURE_HTTP_REQUESTS
void CLensBridge::ProcessHttpRequestCallBack(int requestId, char* answer, unsigned length, int /*reverse*/) {
  const std::string text = answer == nullptr ? std::string() : std::string(answer, strnlen(answer, length));
  const std::string call = PageCall::GetHttpInfo(requestId, text);
  StopHttpRequest(requestId);
  DeliverJSEvent(call.c_str());
}
#endif

void CLensBridge::OnSubWndEvent(unsigned type, unsigned window) {
  // The fisheye side answers the events of its boxes and labels first, then the snap picks; of the
  // other events only a completed search-region line has an answer.
  if (FishEyeHooks::SubWndEvent(*this, type, window)) {
    return;
  }
#if LB_FEATURE_NEWER_SNAP
  if (AnswerSnapPickEvent(*this, type, window)) {
    return;
  }
#endif
  if (type == PlayView::kSubWndSearchLineDrawn) {
    SendDrawLineMessage(static_cast<int>(window), 0);
  }
}

void CLensBridge::SendDrawLineMessage(int window, int /*unused*/) {
  if (!IsWindowIndex(window)) {
    SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
    return;
  }
  DeliverJSEvent(PageCall::PluginEventHandler(kPageEventSearchLineDrawn, 0, 0).c_str());
}

void CLensBridge::MouseEvent(unsigned eventType, unsigned window, int delta) {
  if (const PlayView* view = GetPlayView(window)) {
    DeliverJSEvent(PageCall::WithText("MouseEvent", view->getPlayViewMouseInfo(window, eventType, delta)).c_str());
  }
}

void CLensBridge::SendZeroChanEnlargeInfo(unsigned window) {
  if (const PlayView* view = GetPlayView(window)) {
    DeliverJSEvent(PageCall::WithText("SetZeroChanEnlarge", view->sendZeroChanEnlargeInfo()).c_str());
  }
}

void CLensBridge::Send3dZoomInfo(unsigned window) {
  const PlayView* view = GetPlayView(window);
  if (view != nullptr && !view->sz3dZoomInfo().empty()) {
    DeliverJSEvent(PageCall::WithText("ZoomInfoCallback", view->sz3dZoomInfo()).c_str());
  }
}

void CLensBridge::KeyDownEvent(unsigned keyCode) {
  DeliverJSEvent(PageCall::WithText("MouseEvent", getKeyBoardInfo(keyCode)).c_str());
}

std::string CLensBridge::getKeyBoardInfo(unsigned keyCode) const {
  XMLNode document = CreateXmlDocument();
  ViewText::AddInteger(document.addChild("KeyBoardEvent"), "keyCode", static_cast<int>(keyCode));
  return XmlText(document);
}

void CLensBridge::DeliverJSEvent(const char* text) {
  if (text != nullptr) {
    m_pPluginDelegate->deliverJSEventOnMainThread(text);
  }
}
