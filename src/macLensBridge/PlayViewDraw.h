#pragma once

// The frame road of a play view: the engine's per-frame callback and the overlay function that the
// view registers on its play layer; and how the view hands its overlay managers their work.

#include "EditionConfig.h"

#include "PluginError.h"

class CDrawManager;
class PlayLayer;
class PlayView;
struct DrawPoint;

// What every overlay manager of a view draws and hit-tests in: the play layer's size in pixels.
struct OverlaySize {
  unsigned width;
  unsigned height;
};
OverlaySize PlayLayerOverlaySize(const PlayView& view);
// The same on an engine thread, of the view's play layer taken under its play lock: from the copy of
// its size that the layer keeps.
OverlaySize EngineThreadOverlaySize(const PlayLayer& layer);

// The press, release and drag that every overlay manager takes.
using OverlayMouseOperation = void (CDrawManager::*)(DrawPoint const& point, unsigned width, unsigned height);
// Hands a mouse event to a manager of the view with the play layer's size; nothing without one.
void ForwardOverlayMouse(const PlayView& view, CDrawManager* manager, OverlayMouseOperation operation,
                         DrawPoint const& point);

// A manager operation at the point with the view's play-layer size; its result.
template <class Manager, typename Operation>
auto AtOverlayPoint(const PlayView& view, Manager& manager, Operation operation, DrawPoint const& point) {
  const OverlaySize size = PlayLayerOverlaySize(view);
  return (manager.*operation)(point, size.width, size.height);
}

// A manager of the view, or null with last error PLUGIN_ERROR_NO_OBJECT (7).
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

// The overlay function of a view (`view`), called by its play layer's draw with the layer's OpenGL
// context current and one unit a pixel: the managers of the view's play mode draw over the video
// with the play layer's size.
void DrawFun(void* view);
