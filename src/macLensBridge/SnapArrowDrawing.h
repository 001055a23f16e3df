#pragma once

// The pieces of the snap drawing that every edition's drawer shares: the label box rule and the
// anchors of labels, the detection line's layout, its yellow band, the yellow arrow outline, the
// red side letters and the red end squares of a selected line. All draw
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

// The inner and the outer point of the crossing arrow on one side of a detection line.
struct ArrowSide {
  st_WEB_POINT inner;
  st_WEB_POINT outer;
};

// A detection line as it is drawn: its ends ordered by x (the start first when neither lies left of
// the other), the right end tilted so that the band has a slope, and the arrows' points of its two
// sides, next to the band and 30 pixels from its middle across it. The first side lies above the
// line when its left end is not lower than its right end, below it otherwise.
struct DetectLineLayout {
  st_WEB_POINT left;
  st_WEB_POINT right;
  ArrowSide first;
  ArrowSide second;
};

// The layout of a line on a layer of width × height pixels (both above 0). Ends less than 0.007
// apart in y are moved apart to 0.007: the right end goes down when it lies at least
// `lowerFrom` below the left end, else up.
DetectLineLayout LayOutDetectLine(st_WEB_LINE const& line, int width, int height, float lowerFrom);

// The label box of a text of `length` characters anchored at a window point: from
// x - trunc(length * cell width / 2) to x + the same, from y to y + cell height; all 0 when the
// cell or the length is not positive.
DrawRect GetDrawTextRect(DrawPoint const& anchor, int cellWidth, int cellHeight, int length);
// Each coordinate trunc((a + b) / 2): the anchor of a line's label.
DrawPoint MidPoint(DrawPoint const& a, DrawPoint const& b);
// The sums of the coordinates, each divided by the count (integer division): the anchor of a
// shape's label. (0, 0) for a count that is not positive.
DrawPoint MeanPoint(OpenGLUtility::CPoint const* points, int count);
// The box of a side letter at the point, moved in from the right and bottom edges.
void CreateDrawLabelRect(st_WEB_POINT const& anchor, st_WEB_RECT& box);
// Four yellow lines 4 pixels above and below the segment from left to right.
void DrawBand(OpenGLUtility::COpenGLDraw& draw, st_WEB_POINT const& left, st_WEB_POINT const& right, int width,
              int height);
// A yellow arrow outline from one point to the other; nothing when they fall on one pixel.
void DrawArrow(OpenGLUtility::COpenGLDraw& draw, st_WEB_POINT const& from, st_WEB_POINT const& to, int width,
               int height);
// Filled red squares of 8 × 8 pixels centred on the two window points, the marks of a selected line.
void DrawEndSquares(OpenGLUtility::COpenGLDraw& draw, DrawPoint const& start, DrawPoint const& end, unsigned width,
                    unsigned height);
// Red text in a normalised box; nothing for a null text. Builds the font when there is none.
void DrawArrowTips(OpenGLUtility::COpenGLDraw& draw, char const* text, st_WEB_RECT const& box, int width, int height);

}  // namespace SnapArrowDrawing
