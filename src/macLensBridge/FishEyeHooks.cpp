// The hooks of the editions with fisheye: each hands the common code's step to the fisheye side of
// the instance or of the view.

#include "FishEyeHooks.h"

#include <new>

#include "FishEyeController.h"
#include "FishEyeWindow.h"
#include "LensBridge.h"
#include "PlayView.h"
#include "PlayViewFishEye.h"

namespace FishEyeHooks {

// Both deletes stand in this file because it includes the full classes. The header only declares
// them, and deleting an incomplete type there could skip the destructor.
void Deleter::operator()(CFishEyeController* fishEye) const { delete fishEye; }

void Deleter::operator()(PlayViewFishEye* fishEye) const { delete fishEye; }

ControllerPtr NewController(CLensBridge& bridge) { return ControllerPtr(new CFishEyeController(bridge)); }

// Like the other instance hooks here, this uses the result of FishEye() without a null test, so
// the instance must already hold its controller when the hook is called.
unsigned LayoutWindowMode(const CLensBridge& bridge) { return bridge.FishEye()->GetFECWndMode(); }

bool LayoutWindowCount(const CLensBridge& bridge, unsigned& count) {
  return bridge.FishEye()->LayoutWindowCount(count);
}

bool LayOutWindows(CLensBridge& bridge) { return bridge.FishEye()->LayOutWindows(); }

// The bool tells whether the fisheye layout handled the play; the outcome of the play itself is in
// result, which is meaningful only after true. Stop follows the same convention.
bool Play(CLensBridge& bridge, int index, const char* url, const char* auth, const char* startTime,
          const char* stopTime, int& result) {
  return bridge.FishEye()->PlayInLayout(index, url, auth, startTime, stopTime, result);
}

bool Stop(CLensBridge& bridge, int index, int& result) { return bridge.FishEye()->StopInLayout(index, result); }

void StopAll(CLensBridge& bridge) { bridge.FishEye()->StopLayoutPlay(); }

void StopTimers(CLensBridge& bridge) { bridge.FishEye()->StopLabelTimers(); }

void StopListener(CLensBridge& bridge) { bridge.FishEye()->StopFishEye(); }

bool SubWndEvent(CLensBridge& bridge, unsigned type, unsigned window) {
  return bridge.FishEye()->OnSubWndEvent(type, window);
}

int ListenerId(const CLensBridge& bridge) { return bridge.FishEye()->GetFishInfoID(); }

void ListenerMessage(CLensBridge& bridge, int msgType, int fishInfoId, void* data, unsigned length) {
  bridge.FishEye()->ProcessMXMessageCallBack(msgType, fishInfoId, data, length);
}

// The view's side reports to the fisheye side of the instance that holds the view, if any.
ViewPtr NewViewFishEye(PlayView& view) {
  return ViewPtr(new PlayViewFishEye(view, [&view](const FishEyeViewReport& report) {
    if (CLensBridge* bridge = view.pluginPointer()) {
      bridge->FishEye()->OnViewReport(report);
    }
  }));
}

// The view hooks use view.fishEye() without a null test, so they may run only once the view holds
// the object made by NewViewFishEye.
unsigned WindowMode(const PlayView& view) { return view.fishEye()->fecArrangeMode(); }

// Two conditions must hold for the fisheye capture: the view is expanded in the plug-in layout and
// its window type is not kPageMainType. Otherwise false is returned with result untouched, and the
// caller makes the normal capture.
bool Capture(PlayView& view, const char* name, int& result) {
  const PlayViewFishEye& fishEye = *view.fishEye();
  if (fishEye.expandMode() != FishEye::kPluginLayout || fishEye.GetFishEyeWndType() == FishEye::kPageMainType) {
    return false;
  }
  result = view.fishEye()->FEC_Capture(name);
  return true;
}

void Click(PlayView& view, bool doubleClick) { view.fishEye()->SetDoubleClick(doubleClick); }

void Press(PlayView& view, DrawPoint point) { view.fishEye()->fisheyePress(point); }

void Drag(PlayView& view, DrawPoint point) { view.fishEye()->fisheyeDrag(point); }

void Release(PlayView& view) { view.fishEye()->fisheyeRelease(); }

// Tests for the page layout, whereas Capture asks for the plug-in layout. The caller should ask
// this before DrawOverlay, which does not check the layout itself.
bool DrawsOverlay(const PlayView& view) { return view.fishEye()->expandMode() == FishEye::kPageLayout; }

void DrawOverlay(PlayView& view) { view.fishEye()->DrawLayerOverlay(); }

}  // namespace FishEyeHooks
