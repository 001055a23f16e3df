#pragma once

#include "DrawCoordinates.h"

// The interface through which a play view drives every overlay manager: it hands the manager its
// mouse events (the point in window pixels of the play layer, origin top left) and asks it to draw
// after the video. `width` and `height` are always the play layer's size in pixels; `context` is
// what the layer's draw pass hands down (the view passes null; the OpenGL context is current).
// Managers are called on the main thread only, unless a manager documents otherwise.
//
// The order of the virtual operations is fixed: the destructor, Draw, MouseDown, MouseUp,
// MouseDrag; each manager appends its own operations behind these.
class CDrawManager {
 public:
  virtual ~CDrawManager();
  CDrawManager(const CDrawManager&) = delete;
  CDrawManager& operator=(const CDrawManager&) = delete;

  virtual void Draw(void* context, unsigned width, unsigned height) = 0;
  virtual void MouseDown(DrawPoint const& point, unsigned width, unsigned height) = 0;
  virtual void MouseUp(DrawPoint const& point, unsigned width, unsigned height) = 0;
  virtual void MouseDrag(DrawPoint const& point, unsigned width, unsigned height) = 0;

 protected:
  CDrawManager() = default;
};
