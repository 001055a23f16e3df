// OpenGL drawing primitives of the overlays: lines, outlined and filled
// polygons and rectangles, filled arcs and circles, and short texts in the
// bitmap font of OpenGLFont.h.
//
// Every primitive draws into the current OpenGL context, which the play
// layer's draw pass has set up with one unit a pixel and the origin at the
// bottom left. Callers give window points (origin top left, y downwards) and
// the layer's width W and height H; a point (x, y) becomes the vertex
// (x, H - y). Points are first kept inside the layer's one-pixel border:
// x in 1 .. W - 2 and y in 2 .. H - 1 (signed arithmetic, so a layer
// narrower than 3 pixels gives vertices at W - 2 or H - 1, off the layer).
//
// The font's display lists belong to the context that was current when
// InitDrawText made them; the owner releases them with ReleaseDrawText in that
// same context (the destructor does not). Nothing is allocated while drawing.
#pragma once

#include "OpenGLFont.h"

namespace OpenGLUtility {

// Components 0 to 255.
struct CColor {
  int red = 0;
  int green = 0;
  int blue = 0;
};

// A window point.
struct CPoint {
  int x = 0;
  int y = 0;
};

// An offset between two window points.
struct CPointDiff {
  int x = 0;
  int y = 0;
};

CPoint operator-(CPoint const& point, CPointDiff const& offset);
CPointDiff operator-(CPoint const& to, CPoint const& from);

// A line style that a drawing pass keeps and changes as it goes.
struct Pen {
  int lineWidth = 1;
  CColor color;
};

// A fill colour that a drawing pass keeps and changes as it goes.
struct SolidBrush {
  CColor color;
};

class COpenGLDraw {
 public:
  COpenGLDraw() = default;

  // A closed outline, or with fill 1 a filled polygon at alpha 0.16 (blending
  // is left on). Flushes OpenGL.
  void DrawPolygon(CColor const& color, CPoint const* points, unsigned int count, unsigned int width,
                   unsigned int height, int lineWidth, int fill);
  void DrawLine(int x1, int y1, int x2, int y2, int lineWidth, CColor const& color, unsigned int width,
                unsigned int height);
  // One filled quadrilateral of up to 4 points; more points draw nothing.
  void DrawRectangleEx(CPoint const* points, unsigned int count, int lineWidth, CColor const& color, unsigned int width,
                       unsigned int height);
  // Keeps left at 1 or more, right below W - 1, top at 2 or more and bottom
  // at H - 1 or less; the other sides are drawn as given.
  void DrawRectangle(int left, int top, int right, int bottom, int red, int green, int blue, int lineWidth, bool filled,
                     unsigned int width, unsigned int height);
  // A filled fan through the arc's points, in OpenGL coordinates unchanged.
  // A step that is not above 0, or more than c_iMaxArcPoints points, draws nothing.
  void drawArc(CColor const& color, double centerX, double centerY, double startAngle, double endAngle,
               double angleStep, double radius);
  // A filled disc of about 360 edges around a window point.
  void drawCircle(CColor const& color, double centerX, double centerY, double radius, unsigned int width,
                  unsigned int height);
  static void CheckValidPos(int& x, int& y, unsigned int width, unsigned int height);

  // 0 once the font's 128 display lists are made; -1 when the font exists
  // already (its lists are kept) or no lists could be had.
  int InitDrawText();
  void ReleaseDrawText();
  // The text's bytes spread evenly across the box, centred in its height. Its cost follows the
  // pixels it covers, not its length (LabelRaster.h).
  void DrawText(int left, int top, int right, int bottom, int red, int green, int blue, char const* text,
                unsigned int width, unsigned int height);
  // One glyph at the current raster position; nothing without a font or for
  // a byte outside 32 to 126.
  void DrawCharacter(char character);

  static constexpr long c_iMaxArcPoints = 1L << 16;

 private:
  int InitRasterFont();
  void DrawTextRasterFont(int left, int top, int right, int bottom, int red, int green, int blue, char const* text,
                          unsigned int width, unsigned int height);

  unsigned int m_uiFontListBase = 0;
  bool m_bFontReady = false;
};

}  // namespace OpenGLUtility
