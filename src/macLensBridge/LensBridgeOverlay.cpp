// The page's overlay methods that act on window 0: the detection regions and the text overlays.

#include "LensBridge.h"
#include "PlayView.h"
#include "PluginError.h"

namespace {

// Window 0, or null with last error PLUGIN_ERROR_BAD_ARGUMENT (5) before the views exist.
PlayView* FirstWindow(const CLensBridge& bridge) {
  PlayView* view = bridge.GetPlayView(0);
  if (view == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
  }
  return view;
}

}  // namespace

const char* CLensBridge::GetRegionInfo() {
  PlayView* view = FirstWindow(*this);
  return view != nullptr ? view->getRegionInfo() : nullptr;
}

int CLensBridge::SetRegionInfo(const char* text) {
  if (!HasPageText(text)) {
    return -1;
  }
  PlayView* view = FirstWindow(*this);
  return view != nullptr ? view->setRegionInfo(text) : -1;
}

int CLensBridge::SetDrawStatus(bool drawing) {
  PlayView* view = FirstWindow(*this);
  return view != nullptr ? view->setDrawStatus(drawing) : -1;
}

int CLensBridge::ClearRegion() {
  PlayView* view = FirstWindow(*this);
  return view != nullptr ? view->clearRegion() : -1;
}

const char* CLensBridge::GetTextOverlay() {
  PlayView* view = FirstWindow(*this);
  return view != nullptr ? view->getTextOverlay() : nullptr;
}

int CLensBridge::SetTextOverlay(const char* text) {
  if (!HasPageText(text)) {
    return -1;
  }
  PlayView* view = FirstWindow(*this);
  return view != nullptr ? view->setTextOverlay(text) : -1;
}
