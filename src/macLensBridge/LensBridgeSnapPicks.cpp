// The reports of a snap shape the user picked: the page hears which line, rectangle or polygon.

#include "LensBridge.h"
#include "PageCall.h"
#include "PlayView.h"

namespace {

// The page's event codes of a picked line and a picked rectangle or polygon.
constexpr int kPageEventLinePicked = 67;
constexpr int kPageEventPolygonPicked = 68;

}  // namespace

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
