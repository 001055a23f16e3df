#pragma once

// The snap manager of a play view in this edition, drawing the window's snap shapes over the video
// with OpenGL: rectangles and polygons, rule lines and detection lines. Each drawing entry is one
// pass of the view's overlay function and needs the play layer's OpenGL context current; width and
// height are the layer's size in pixels, and the context argument is not used.
//
// Locks: each pass reads the list it draws only while it holds the manager's lock, which it keeps
// for the whole pass (SnapDrawPass.h).

#include "DrawSnapManager.h"
#include "OpenGLDraw.h"
#include "SnapArrowDrawing.h"

class CDrawSnapManager_mac : public CDrawSnapManager {
 public:
  CDrawSnapManager_mac();
  ~CDrawSnapManager_mac() override;

  // Nothing: the view calls the drawing entries below.
  void Draw(void* context, unsigned width, unsigned height) override;

  // Rectangles and polygons, in list order.
  void DrawPolygon(void* context, unsigned width, unsigned height);
  // Rule lines, in list order, each as a plain line.
  void DrawLine(void* context, unsigned width, unsigned height);
  // Every line as a detection line.
  void DrawDetectLine(void* context, unsigned width, unsigned height);
  // The yellow band of a line, its crossing arrows by line type and the red side letters.
  void DrawArrLine(void* context, st_WEB_LINE& line, int width, int height, int lineType);

 private:
  // One rectangle or polygon of the polygon pass, with the lock held and the font built.
  void DrawOneShape(CSnapPolygon const& shape, unsigned width, unsigned height);

  OpenGLUtility::COpenGLDraw m_OpenGLDraw;
};
