#pragma once

// What the snap drawing passes of this edition share. A pass draws one list of the snap manager
// under the manager's lock, with the bitmap font built for its labels; it draws nothing for an
// empty list or on a layer without a size. Labels are red, in this edition's character cells.

#include <string>

#include "DrawCoordinates.h"
#include "OpenGLDraw.h"
#include "ThreadLock.h"

namespace SnapDrawPass {

inline constexpr OpenGLUtility::CColor kRed{255, 0, 0};

// Runs drawing(shapes) with `lock` held and the font built; `shapes` is read only under the lock.
template <class Shapes, class Drawing>
void Run(CThreadLock& lock, OpenGLUtility::COpenGLDraw& draw, Shapes const& shapes, unsigned width, unsigned height,
         Drawing drawing) {
  if (width == 0 || height == 0) {
    return;
  }
  CThreadLockGuard hold(lock);
  if (shapes.empty()) {
    return;
  }
  draw.InitDrawText();
  drawing(shapes);
  draw.ReleaseDrawText();
}

// The text in red in the label box of `cells` characters at the anchor; nothing for an empty text.
void DrawLabel(OpenGLUtility::COpenGLDraw& draw, std::string const& text, DrawPoint const& anchor, int cells,
               unsigned width, unsigned height);
// The label box as wide as the text.
void DrawLabel(OpenGLUtility::COpenGLDraw& draw, std::string const& text, DrawPoint const& anchor, unsigned width,
               unsigned height);

}  // namespace SnapDrawPass
