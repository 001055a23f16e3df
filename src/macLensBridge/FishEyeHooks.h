#pragma once

#include <memory>

#include "DrawCoordinates.h"

class CFishEyeController;
class CLensBridge;
class PlayView;
class PlayViewFishEye;

// Where the common code of the instance and its views reaches fisheye. FishEyeHooks.cpp gives the forms of the
// editions with fisheye views, FishEyeHooksNone.cpp the forms of the others, where nothing is made
// and every hook does nothing.
namespace FishEyeHooks {

struct Deleter {
  void operator()(CFishEyeController* fishEye) const;
  void operator()(PlayViewFishEye* fishEye) const;
};
using ControllerPtr = std::unique_ptr<CFishEyeController, Deleter>;
using ViewPtr = std::unique_ptr<PlayViewFishEye, Deleter>;

// The fisheye side of a new instance; null without fisheye.
ControllerPtr NewController(CLensBridge& bridge);
// The fisheye window mode of the instance's layout; 0 without fisheye.
unsigned LayoutWindowMode(const CLensBridge& bridge);
// The windows of the plug-in's fisheye layout: true with their count, false for the grid's count.
bool LayoutWindowCount(const CLensBridge& bridge, unsigned& count);
// The size change's layout pass: true when the plug-in's fisheye layout took it.
bool LayOutWindows(CLensBridge& bridge);
// The plug-in's fisheye layout plays (and stops) whatever the window: true with the result, false
// for the window's own play (or stop).
bool Play(CLensBridge& bridge, int index, const char* url, const char* auth, const char* startTime,
          const char* stopTime, int& result);
bool Stop(CLensBridge& bridge, int index, int& result);
// Before every view stops: the fisheye play and its sub plays end.
void StopAll(CLensBridge& bridge);
// Shutdown's steps: first the label timers stop, after the jobs the listener too.
void StopTimers(CLensBridge& bridge);
void StopListener(CLensBridge& bridge);
// A sub-window event of the boxes and labels: true when answered.
bool SubWndEvent(CLensBridge& bridge, unsigned type, unsigned window);
// The handle of the instance's fish-information listener, -1 for none, and a message of it.
int ListenerId(const CLensBridge& bridge);
void ListenerMessage(CLensBridge& bridge, int msgType, int fishInfoId, void* data, unsigned length);

// The fisheye side of a new view; null without fisheye views.
ViewPtr NewViewFishEye(PlayView& view);
// The view's fisheye window mode; 0 without fisheye views.
unsigned WindowMode(const PlayView& view);
// The capture of a view of the plug-in's fisheye layout, which captures its main play's picture:
// true with its result, false for the normal capture.
bool Capture(PlayView& view, const char* name, int& result);
// The mouse steps of play mode 7 with zoom off: a left press (single or double click first marks
// which), its drags and its release.
void Click(PlayView& view, bool doubleClick);
void Press(PlayView& view, DrawPoint point);
void Drag(PlayView& view, DrawPoint point);
void Release(PlayView& view);
// Whether the view draws a fisheye overlay over its picture in play mode 7 (a view in the page
// layout), and that overlay: its boxes and label.
bool DrawsOverlay(const PlayView& view);
void DrawOverlay(PlayView& view);

}  // namespace FishEyeHooks
