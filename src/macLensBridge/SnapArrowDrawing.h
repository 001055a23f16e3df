#pragma once

// The pieces of the detection-line drawing that every edition's snap drawer shares: the label box
// rule, the yellow band along a line, the yellow arrow outline and the red side letters. All draw
// with the drawer given, whose OpenGL context must be current; width and height are the layer's
// size in pixels.

#include "DrawCoordinates.h"
#include "OpenGLDraw.h"

// A point, a line and a label box of the detection-line drawing, in normalised coordinates.
struct st_WEB_POINT {
  float x;
  float y;
};

struct st_WEB_LINE {
  st_WEB_POINT start;
  st_WEB_POINT end;
};

// Top left corner first.
struct st_WEB_RECT {
  float x;
  float y;
  float width;
  float height;
};

namespace SnapArrowDrawing {

// The label box of a text of `length` characters anchored at a window point: from
// x - trunc(length * cell width / 2) to x + the same, from y to y + cell height; all 0 when the
// cell or the length is not positive.
DrawRect GetDrawTextRect(DrawPoint const& anchor, int cellWidth, int cellHeight, int length);
// The box of a side letter at the point, moved in from the right and bottom edges.
void CreateDrawLabelRect(st_WEB_POINT const& anchor, st_WEB_RECT& box);
// Four yellow lines 4 pixels above and below the segment from left to right.
void DrawBand(OpenGLUtility::COpenGLDraw& draw, st_WEB_POINT const& left, st_WEB_POINT const& right, int width,
              int height);
// A yellow arrow outline from one point to the other; nothing when they fall on one pixel.
void DrawArrow(OpenGLUtility::COpenGLDraw& draw, st_WEB_POINT const& from, st_WEB_POINT const& to, int width,
               int height);
// Red text in a normalised box; nothing for a null text. Builds the font when there is none.
void DrawArrowTips(OpenGLUtility::COpenGLDraw& draw, char const* text, st_WEB_RECT const& box, int width, int height);

}  // namespace SnapArrowDrawing
