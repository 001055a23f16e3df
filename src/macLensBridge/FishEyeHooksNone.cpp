// The hooks of the editions without fisheye: neither the instance nor a view has a fisheye side,
// and every step of the common code goes on without one.

#include "FishEyeHooks.h"

namespace FishEyeHooks {

// Nothing is ever made to delete.
void Deleter::operator()(CFishEyeController* /*fishEye*/) const {}

void Deleter::operator()(PlayViewFishEye* /*fishEye*/) const {}

ControllerPtr NewController(CLensBridge& /*bridge*/) { return nullptr; }

unsigned LayoutWindowMode(const CLensBridge& /*bridge*/) { return 0; }

bool LayoutWindowCount(const CLensBridge& /*bridge*/, unsigned& /*count*/) { return false; }

bool LayOutWindows(CLensBridge& /*bridge*/) { return false; }

bool Play(CLensBridge& /*bridge*/, int /*index*/, const char* /*url*/, const char* /*auth*/, const char* /*startTime*/,
          const char* /*stopTime*/, int& /*result*/) {
  return false;
}

bool Stop(CLensBridge& /*bridge*/, int /*index*/, int& /*result*/) { return false; }

void StopAll(CLensBridge& /*bridge*/) {}

void StopTimers(CLensBridge& /*bridge*/) {}

void StopListener(CLensBridge& /*bridge*/) {}

bool SubWndEvent(CLensBridge& /*bridge*/, unsigned /*type*/, unsigned /*window*/) { return false; }

int ListenerId(const CLensBridge& /*bridge*/) { return -1; }

void ListenerMessage(CLensBridge& /*bridge*/, int /*msgType*/, int /*fishInfoId*/, void* /*data*/,
                     unsigned /*length*/) {}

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
