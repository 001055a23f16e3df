// The page's snap methods: shapes, snap points, the search line and people counting of one window,
// and the reports of a shape the user picked. The line and polygon texts and the two clearing
// methods act on window 0.

#include "LensBridge.h"
#include "PageCall.h"
#include "PlayView.h"
#include "PluginError.h"

namespace {

#if LB_FEATURE_NEWER_SNAP
// The page's event codes of a picked line and a picked rectangle or polygon.
constexpr int kPageEventLinePicked = 67;
constexpr int kPageEventPolygonPicked = 68;
#endif

constexpr int kFirstWindow = 0;

// The view operation's result on the window's view, or `refused` for a bad index (last error 5).
template <typename Result, typename Operation>
Result OnWindow(const CLensBridge& bridge, int index, Result refused, Operation operation) {
  PlayView* view = bridge.ViewOfWindow(index);
  return view != nullptr ? operation(*view) : refused;
}

template <typename Operation>
int IntOnWindow(const CLensBridge& bridge, int index, Operation operation) {
  return OnWindow<int>(bridge, index, -1, operation);
}

template <typename Operation>
const char* TextOnWindow(const CLensBridge& bridge, int index, Operation operation) {
  return OnWindow<const char*>(bridge, index, nullptr, operation);
}

}  // namespace

int CLensBridge::SetSnapDrawMode(int index, int mode) {
  return IntOnWindow(*this, index, [mode](PlayView& view) {
    view.SetSnapDrawMode(mode);
    return 0;
  });
}

#if LB_FEATURE_PEOPLE_COUNTING
int CLensBridge::EnablePDC(int index, int value) {
  return IntOnWindow(*this, index, [value](PlayView& view) { return view.EnablePDC(value); });
}
#endif

#if LB_FEATURE_NEWER_SNAP
int CLensBridge::SetPlaybackDrawType(int index, int type) {
  return IntOnWindow(*this, index, [type](PlayView& view) { return view.SetPlaybackDrawType(type); });
}

const char* CLensBridge::GetDrawLineInfo(int index) {
  return TextOnWindow(*this, index, [](PlayView& view) { return view.GetDrawLineInfo(); });
}

int CLensBridge::ClearDrawLineInfo(int index) {
  return IntOnWindow(*this, index, [](PlayView& view) { return view.ClearDrawLineInfo(); });
}

const char* CLensBridge::GetSnapPointInfo(int index) {
  return TextOnWindow(*this, index, [](PlayView& view) { return view.GetSnapPointInfo(); });
}

int CLensBridge::SetSnapPointInfo(int index, const char* text) {
  return IntOnWindow(*this, index, [text](PlayView& view) { return view.SetSnapPointInfo(text); });
}

#endif

int CLensBridge::ClearSnapInfo(int index, int kind) {
  return IntOnWindow(*this, index, [kind](PlayView& view) { return view.ClearSnapInfo(kind); });
}

#if LB_FEATURE_NEWER_SNAP
int CLensBridge::ClearTargetPolygon(int index, const char* text) {
  return IntOnWindow(*this, index, [text](PlayView& view) { return view.ClearTargetPolygon(text); });
}

#endif

const char* CLensBridge::GetSnapLineInfo() {
  return TextOnWindow(*this, kFirstWindow, [](PlayView& view) { return view.GetSnapLineInfo(); });
}

int CLensBridge::SetSnapLineInfo(const char* text) {
  if (!HasPageText(text)) {
    return -1;
  }
  return IntOnWindow(*this, kFirstWindow, [text](PlayView& view) { return view.SetSnapLineInfo(text); });
}

const char* CLensBridge::GetSnapPolygonInfo() {
  return TextOnWindow(*this, kFirstWindow, [](PlayView& view) { return view.getSnapPolygonInfo(); });
}

int CLensBridge::SetSnapPolygonInfo(const char* text) {
  if (!HasPageText(text)) {
    return -1;
  }
  return IntOnWindow(*this, kFirstWindow, [text](PlayView& view) { return view.SetSnapPolygonInfo(text); });
}

#if LB_FEATURE_NEWER_SNAP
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
#endif
