#pragma once

#include <memory>

#include "DrawCoordinates.h"

class PlayView;
class PlayViewFishEye;

// Where the common code of the views reaches fisheye. FishEyeHooks.cpp gives the forms of the
// editions with fisheye views, FishEyeHooksNone.cpp the forms of the others, where nothing is made
// and every hook does nothing.
namespace FishEyeHooks {

struct Deleter {
  void operator()(PlayViewFishEye* fishEye) const;
};
using ViewPtr = std::unique_ptr<PlayViewFishEye, Deleter>;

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
