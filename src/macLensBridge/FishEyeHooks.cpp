// The hooks of the editions with fisheye views: each hands the common code's step to the fisheye
// side of the view.

#include "FishEyeHooks.h"

#include <new>

#include "FishEyeWindow.h"
#include "PlayView.h"
#include "PlayViewFishEye.h"

namespace FishEyeHooks {

void Deleter::operator()(PlayViewFishEye* fishEye) const { delete fishEye; }

ViewPtr NewViewFishEye(PlayView& view) { return ViewPtr(new PlayViewFishEye(view)); }

unsigned WindowMode(const PlayView& view) { return view.fishEye()->fecArrangeMode(); }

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

bool DrawsOverlay(const PlayView& view) { return view.fishEye()->expandMode() == FishEye::kPageLayout; }

void DrawOverlay(PlayView& view) { view.fishEye()->DrawLayerOverlay(); }

}  // namespace FishEyeHooks
