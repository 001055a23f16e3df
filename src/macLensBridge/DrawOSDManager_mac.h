#pragma once

#include <cstddef>

#include "DrawOSDManager.h"
#include "OpenGLDraw.h"

// The text-overlay manager of a play view, drawing over the video: each enabled text overlay as
// red text in a red frame (a date overlay shows the time of the moment of drawing in the box of
// the text it was read with), and the fisheye boxes as yellow squares with their number in red.
class CDrawOSDManager_mac : public CDrawOSDManager {
 public:
  CDrawOSDManager_mac();
  ~CDrawOSDManager_mac() override;

  // The context is not used; the play layer's OpenGL context must be current.
  void Draw(void* context, unsigned width, unsigned height) override;
  // Every visible box, in list order. Also called on the engine's render thread.
  void DrawFishEyeBox(void* context, unsigned surfaceWidth, unsigned surfaceHeight, unsigned width,
                      unsigned height) override;
  // A PTZ sub-window's number (1 to 9) in red in the client rectangle's top-left 32 × 32 cell.
  // Also called on the engine's render thread.
  virtual void DrawFishWndId(void* context, unsigned surfaceWidth, unsigned surfaceHeight, unsigned width,
                             unsigned height, int id);

 protected:
  // The left edge of a label's frame: half of (character width − 4) left of its box, the
  // character width being the box width shared by the label's bytes.
  static int LabelFrameLeft(DrawRect const& box, std::size_t length);

  OpenGLUtility::COpenGLDraw m_OpenGLDraw GUARDED_BY(m_Lock);
};
