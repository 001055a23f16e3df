// The reports of a snap shape the user picked: the page hears which line, rectangle or polygon.

#include "LensBridge.h"
#include "PageCall.h"
#include "PlayView.h"
#include "SnapPickEvents.h"

namespace {

// The kinds of SendCurPolygonInfo.
constexpr int kPickedRectangle = 0;
constexpr int kPickedPolygon = 1;
// The page's event codes of a picked line and a picked rectangle or polygon.
constexpr int kPageEventLinePicked = 67;
constexpr int kPageEventPolygonPicked = 68;

}  // namespace

bool AnswerSnapPickEvent(CLensBridge& bridge, unsigned type, unsigned window) {
  const int index = static_cast<int>(window);
  switch (type) {
    case PlayView::kSubWndLinePicked:
      bridge.SendCurLineInfo(index);
      return true;
    case PlayView::kSubWndPolygonPicked:
      bridge.SendCurPolygonInfo(index, kPickedPolygon);
      return true;
    case PlayView::kSubWndRectanglePicked:
      bridge.SendCurPolygonInfo(index, kPickedRectangle);
      return true;
    default:
      return false;
  }
}

void CLensBridge::SendCurLineInfo(int window) {
  PlayView* view = ViewOfWindow(window);
  if (view == nullptr) {
    return;
  }
  const CSnapLine line = view->GetCurLine();
  DeliverJSEvent(
      PageCall::PluginEventHandler(kPageEventLinePicked, line.GetSnapLineID(), line.GetSnapLineType()).c_str());
}

void CLensBridge::SendCurPolygonInfo(int window, int kind) {
  PlayView* view = ViewOfWindow(window);
  if (view == nullptr) {
    return;
  }
  const CSnapPolygon shape = view->GetSelectedPolygon(kind);
  DeliverJSEvent(
      PageCall::PluginEventHandler(kPageEventPolygonPicked, shape.GetPolygonID(), shape.GetPolygonType()).c_str());
}
