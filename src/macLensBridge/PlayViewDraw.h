#pragma once

// The frame road of a play view: the engine's per-frame callback and the overlay function that the
// view registers on its play layer; and how the view hands its overlay managers their work.

#include <EditionConfig.h>

#include "PluginError.h"

class CDrawManager;
class PlayView;
struct DrawPoint;

// What every overlay manager of a view draws and hit-tests in: the play layer's size in pixels.
struct OverlaySize {
  unsigned width;
  unsigned height;
};
OverlaySize PlayLayerOverlaySize(const PlayView& view);

// The press, release and drag that every overlay manager takes.
using OverlayMouseOperation = void (CDrawManager::*)(DrawPoint const& point, unsigned width, unsigned height);
// Hands a mouse event to a manager of the view with the play layer's size; nothing without one.
void ForwardOverlayMouse(const PlayView& view, CDrawManager* manager, OverlayMouseOperation operation,
                         DrawPoint const& point);

// A manager of the view, or null with last error 7.
template <class Manager>
Manager* RequireOverlayManager(Manager* manager) {
  if (manager == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_NO_OBJECT);
  }
  return manager;
}

// The engine's per-frame callback, called on an engine thread after each rendered picture, `user`
// the view; its part in the layer's update rule is in PlayLayerUpdateRule.cpp.
void MXDrawFunc(int play, void* context, void* user);

// The play modes of a view, which choose the overlay manager that takes its mouse and draws.
enum PlayMode : unsigned {
  PLAY_MODE_NORMAL = 0,
  PLAY_MODE_MOTION_DETECT = 1,
  PLAY_MODE_TAMPER_DETECT = 2,
  PLAY_MODE_PRIVACY_MASK = 3,
  PLAY_MODE_TEXT_OVERLAY = 4,
  PLAY_MODE_OSD_SETTING = 5,
  PLAY_MODE_SNAP_DRAW = 6,
  PLAY_MODE_FISHEYE = 7,
  PLAY_MODE_LINE_DETECT = 8,
  PLAY_MODE_FIELD_DETECT = 9,
};

// The overlay function of a view (`view`), called by its play layer's draw with the layer's OpenGL
// context current and one unit a pixel: the managers of the view's play mode draw over the video
// with the play layer's size, in this order: the zoom rubber band in the normal mode while zoom is
// on, the search line, the regions (modes 1 to 3) or text overlays (4 and 5), the mode's shapes.
void DrawFun(void* view);
// The zoom rubber band while zoom is on.
void DrawZoomOverlay(PlayView& view, OverlaySize size);
// The passes of the overlay function that differ by edition (PlayViewOverlay.cpp): the search line
// while it is drawn, and the shapes of the play mode: the snap passes of modes 6, 8 and 9 and,
// where the edition has them, the fisheye boxes of mode 7.
void DrawSearchLineOverlay(PlayView& view);
void DrawModeShapes(PlayView& view, OverlaySize size, unsigned playMode);

#if LB_FEATURE_FISHEYE
// The engine's overlay callback of a fisheye sub play (`user` the view), on its render thread. With a
// picture it only marks the view's play layer for an update; without one it draws, with the
// render layer's context current, the boxes of a box overview that shows them or the ID label of a
// PTZ window in the page layout, on a surface of width × height. The two numbers after the user
// are not read.
void FECDrawFun(void* user, unsigned, unsigned, void* picture, unsigned width, unsigned height);
// The fisheye boxes and ID label that a view in the page layout draws over its play layer.
void DrawFishEyeLayerOverlay(PlayView& view);
#endif
