// The hooks of the editions without fisheye views: no view has a fisheye side, and every step of
// the common code goes on without one.

#include "FishEyeHooks.h"

namespace FishEyeHooks {

// Nothing is ever made to delete.
void Deleter::operator()(PlayViewFishEye* /*fishEye*/) const {}

ViewPtr NewViewFishEye(PlayView& /*view*/) { return nullptr; }

unsigned WindowMode(const PlayView& /*view*/) { return 0; }

bool Capture(PlayView& /*view*/, const char* /*name*/, int& /*result*/) { return false; }

void Click(PlayView& /*view*/, bool /*doubleClick*/) {}

void Press(PlayView& /*view*/, DrawPoint /*point*/) {}

void Drag(PlayView& /*view*/, DrawPoint /*point*/) {}

void Release(PlayView& /*view*/) {}

bool DrawsOverlay(const PlayView& /*view*/) { return false; }

void DrawOverlay(PlayView& /*view*/) {}

}  // namespace FishEyeHooks
