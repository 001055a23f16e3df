#pragma once

#include "OpenGLDraw.h"
#include "ZoomManager.h"

// The zoom manager of a play view, drawing its rubber band over the video.
class CZoomManager_mac : public CZoomManager {
 public:
  CZoomManager_mac();
  ~CZoomManager_mac() override;

  // Outlines the rubber band in red, one pixel wide, unless it is a single point; the context is
  // not used. Needs the play layer's OpenGL context current.
  void Draw(void* context, unsigned width, unsigned height) override;

 private:
  OpenGLUtility::COpenGLDraw m_OpenGLDraw;
};
