// The page's snap methods: shapes and people counting of one window. The line and polygon texts and
// the two clearing methods act on window 0. Snap points, the search line and the reports of a shape
// the user picked are in LensBridgeSnapPoints.cpp, LensBridgeSearchLine.cpp and LensBridgeSnapPicks.cpp.

#include "LensBridge.h"
#include "LensBridgeWindowCall.h"
#include "PlayView.h"
#include "PluginError.h"

namespace {

constexpr int kFirstWindow = 0;

}  // namespace

using LensBridgeWindowCall::IntOnWindow;
using LensBridgeWindowCall::TextOnWindow;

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
