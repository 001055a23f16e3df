#pragma once

// The snap manager of a play view, drawing the window's snap shapes over the video with OpenGL:
// rectangles and polygons, rule lines by their kind, detection lines, snap points and the search
// line. Each drawing entry is one pass of the view's overlay function and needs the play layer's
// OpenGL context current; width and height are the layer's size in pixels, and the context
// argument is not used.
//
// Shapes are drawn in window points (origin top left, y downwards), converted from their
// normalised points by SnapPointToWindowPos; the primitives flip y and keep lines inside the layer.
// Texts are drawn in boxes of the label rule (GetDrawTextRect): a text of n characters anchored at
// (x, y) fills x - trunc(n * cell width / 2) to x + trunc(n * cell width / 2) and y to
// y + cell height, its characters spread evenly across it.
//
// Without the newer snap model (the generic edition) every rule line is a plain line and the
// detection lines' type chooses their arrows: its DrawSnapLine_mac.cpp, DrawDetectLineRule_mac.cpp
// and DrawSnapPolygonShape_mac.cpp replace the common pass, rule and shape looks of those names.
//
// Locks: each pass holds the manager's lock for its whole run, copies the shape list it draws under
// it (and that list's own lock) and draws (the point passes take the point list's lock inside it).
// A pass that writes text builds the bitmap font when it has something to draw and releases it at
// its end; a pass draws nothing on a layer without a size.

#include "DrawSnapManager.h"
#include "EditionConfig.h"

#include <string>

#include "OpenGLDraw.h"
#include "SnapArrowDrawing.h"

class CDrawSnapManager_mac : public CDrawSnapManager {
 public:
  // Character cells of the labels, width × height in pixels.
  struct LabelCell {
    int width;
    int height;
  };
  // Shape labels, labels of plain lines and the detection-line labels.
  static constexpr LabelCell kSmallCell{EditionConfig::kSnapLabelCellWidth, EditionConfig::kSnapLabelCellHeight};
  // Labels of normal, arrow, break and count lines; the "W" and "H" of a four-cornered polygon.
  static constexpr LabelCell kLargeCell{16, 32};

  CDrawSnapManager_mac();
  ~CDrawSnapManager_mac() override;

  // Nothing: the view calls the drawing entries below.
  void Draw(void* context, unsigned width, unsigned height) override;

  // Rectangles and polygons, in list order: a polygon being built as its edges and two rubber
  // bands to the pointer; a finished shape (and every rectangle) as a closed outline, filled
  // translucent when it says so, with its corner discs when selected and its yellow label.
  void DrawPolygon(void* context, unsigned width, unsigned height);
  // Red "W" and "H" at the middle of the top and the left side of the four corners.
  void DrawWH(void* context, OpenGLUtility::CPoint const* corners, unsigned width, unsigned height);
  // Sorts by y, ascending; points of equal y keep their order.
  static void sortEdfPoints(DrawPoint* points, unsigned count);
  void swap(DrawPoint& first, DrawPoint& second) const;
#if LB_FEATURE_SNAP_POINTS
  // Snap points: a disc for a circle, two strokes for a cross; other types are not drawn.
  void DrawPoint_GDI(void* context, unsigned width, unsigned height);
  void DrawPointCross(void* context, _MX_SnapPoint const& pos, OpenGLUtility::CColor const& color, unsigned width,
                      unsigned height);
#endif
  // The label box of a text of `length` characters at the anchor; all 0 when the cell or the
  // length is not positive. Width and height are not used.
  static DrawRect GetDrawTextRect(DrawPoint const& anchor, int cellWidth, int cellHeight, int length, int width,
                                  int height);

  // Rule lines, in list order, each by its kind; any kind outside 0 to 4 is a plain line.
  // Generic: every line a plain line in its colour, red squares on the ends of the selected line
  // and a red label at its middle.
  void DrawLine(void* context, unsigned width, unsigned height);
#if LB_FEATURE_NEWER_SNAP
  // The line kinds (DrawSnapLineKinds_mac.cpp).
  void DrawNormalLine(void* context, void** extra, unsigned width, unsigned height, CSnapLine const& line);
  // A normal line with the arrowhead at its end.
  void DrawTopArrowLine(void* context, void** extra, unsigned width, unsigned height, CSnapLine const& line);
  // A single marker cross when its limit is one point; otherwise its segments with their direction
  // arrows, and a rubber band to the pointer while open or its label once closed.
  void DrawBreakLine(void* context, unsigned width, unsigned height, CSnapLine line);
  // A detection line with a yellow label over its start.
  void DrawCrossLine(void* context, void** extra, unsigned width, unsigned height, CSnapLine const& line);
  // A people-counting line: split at its count tick when it has a shoulder; when selected its end
  // discs, the parallel count lines and the count tick; its direction arrow unless its arrow type
  // has every bit set. Changes the pass's pen and brush.
  void DrawSeparateCountLine(void* context, OpenGLUtility::Pen& pen, OpenGLUtility::SolidBrush& brush, unsigned width,
                             unsigned height, CSnapLine& line);
  // Two strokes back from the tip along the line, each turned by atan 0.5 and length × √1.25
  // long. Nothing without a pen or when the two points coincide.
  void DrawTopArrow(OpenGLUtility::Pen const* pen, DrawPoint const& tip, DrawPoint const& from, float length, int width,
                    int height);
  // The people-counting direction arrow, its head away from the line. Nothing without a pen.
  void DrawCenterArrow(CSnapLine const& line, OpenGLUtility::Pen const* pen, unsigned width, unsigned height);
  // The count tick with a disc at its middle; the second tick is not used.
  void DrawVertical(_MX_SnapLinePos const& tick, _MX_SnapLinePos const& extra, OpenGLUtility::Pen const* pen,
                    unsigned width, unsigned height);
  // One parallel count line: `gap` to the right of p1 → p2 (as the screen shows it), from the end
  // of the base with the smaller x (the smaller y when upright), running `length` along the base.
  // Normalised units; the base must have a length.
  static void DrawParallel(_MX_SnapPoint p1, _MX_SnapPoint p2, float gap, float length, _MX_SnapPoint& out1,
                           _MX_SnapPoint& out2);
#endif

  // Every line as a detection line, with a red label over its start and the arrows and letters
  // DetectArrowsOf chooses.
  void DrawDetectLine(void* context, unsigned width, unsigned height);
  // What chooses a detection line's arrows and letters (DrawDetectLineRule_mac.cpp): its custom
  // type and move change; in the generic edition its line type, the letters on fixed sides.
  struct DetectArrows {
    int customType;
    int moveChange;
  };
  static DetectArrows DetectArrowsOf(CSnapLine const& line);
  // The yellow band of a line, its crossing arrows (custom type 0 into side B, 1 into side A, 2
  // both, others none) and the red side letters, B on the right of start → end for move change 1,
  // on the left for 2, on a fixed side otherwise. A level line's right end is tilted by the
  // edition's rule (EditionConfig::kDetectLineLowerFrom).
  void DrawArrLine(void* context, st_WEB_LINE const& line, int width, int height, int customType, int moveChange);
  // A yellow arrow outline from one point to the other; nothing when they fall on one pixel.
  void DrawArrow(void* context, st_WEB_POINT const& from, st_WEB_POINT const& to, int width, int height);
  // The box of a side letter at the point, moved in from the right and bottom edges.
  static void CreateDrawLabelRect(st_WEB_POINT const& anchor, st_WEB_RECT& box);
  // Red text in a normalised box; nothing for a null text. Builds the font when there is none.
  void DrawArrowTips(void* context, char const* text, st_WEB_RECT const& box, int width, int height);

#if LB_FEATURE_SEARCH_LINES
  // The search line: yellow dots joined in click order, closed once it holds its limit of 3 or
  // more points.
  void DrawGeneralLine_GDI(void* context, unsigned width, unsigned height);
#endif

 private:
  // Under the manager's lock: copies the shapes and, when there are any, builds the font, draws
  // them and releases the font. Nothing on a layer without a size.
  template <typename Copy, typename Drawing>
  void DrawTextPass(unsigned width, unsigned height, Copy copy, Drawing drawing) {
    if (width == 0 || height == 0) {
      return;
    }
    CThreadLockGuard hold(m_lock);
    const auto shapes = copy();
    if (shapes.empty()) {
      return;
    }
    m_OpenGLDraw.InitDrawText();
    drawing(shapes);
    m_OpenGLDraw.ReleaseDrawText();
  }

  void DrawOnePolygon(CSnapPolygon const& polygon, unsigned width, unsigned height);
  // The looks of one shape (DrawSnapPolygonShape_mac.cpp). Generic: one rubber band from the last
  // point, no vertex discs, every closed polygon filled, the label red.
  void DrawPolygonInBuilding(CSnapPolygon const& polygon, OpenGLUtility::CPoint const* points, int count,
                             unsigned width, unsigned height);
  void DrawFinishedPolygon(CSnapPolygon const& polygon, OpenGLUtility::CPoint* points, int count, unsigned width,
                           unsigned height);
#if LB_FEATURE_NEWER_SNAP
  // The segment of a normal, arrow or plain line and, when selected, the discs on its ends.
  void DrawLineBody(CSnapLine const& line, unsigned width, unsigned height);
  void DrawPlainLine(OpenGLUtility::Pen& pen, OpenGLUtility::SolidBrush& brush, unsigned width, unsigned height,
                     CSnapLine const& line);
  void DrawCountLineBody(OpenGLUtility::Pen& pen, unsigned width, unsigned height, CSnapLine& line);
  void DrawParallels(OpenGLUtility::Pen const& pen, unsigned width, unsigned height, CSnapLine const& line);
#endif
  // A detection line with the arrows of DrawArrLine, its label in the box and colour given and its
  // end squares when selected.
  void DrawMarkedDetectLine(CSnapLine const& line, int customType, int moveChange, DrawRect const& labelBox,
                            OpenGLUtility::CColor const& labelColor, unsigned width, unsigned height);

  // A label by the label rule; nothing for an empty text.
  void DrawLabel(std::string const& text, DrawPoint const& anchor, LabelCell cell, OpenGLUtility::CColor const& color,
                 unsigned width, unsigned height);
  void DrawLabelBox(DrawRect const& box, std::string const& text, OpenGLUtility::CColor const& color, unsigned width,
                    unsigned height);
  void DrawDisc(DrawPoint const& centre, int radius, OpenGLUtility::CColor const& color, unsigned width,
                unsigned height);
  void DrawSegment(DrawPoint const& from, DrawPoint const& to, int lineWidth, OpenGLUtility::CColor const& color,
                   unsigned width, unsigned height);
  // The open path through `count` points: a segment from each point to the next.
  void DrawPath(OpenGLUtility::CPoint const* points, int count, int lineWidth, OpenGLUtility::CColor const& color,
                unsigned width, unsigned height);
  // Strokes 10 pixels to each side of the centre, across and upright, 2 pixels wide.
  void DrawCross(DrawPoint const& centre, OpenGLUtility::CColor const& color, unsigned width, unsigned height);
  void DrawPenSegment(OpenGLUtility::Pen const& pen, DrawPoint const& from, DrawPoint const& to, unsigned width,
                      unsigned height);
  // The line's ends in window points.
  DrawPoint StartPoint(CSnapLine const& line, unsigned width, unsigned height);
  DrawPoint EndPoint(CSnapLine const& line, unsigned width, unsigned height);
  // Each coordinate trunc((a + b) / 2).
  static DrawPoint MidPoint(DrawPoint const& a, DrawPoint const& b);
  // The sums of the coordinates, each divided by the count (integer division).
  static DrawPoint MeanPoint(OpenGLUtility::CPoint const* points, int count);
  static int LabelLength(std::string const& text);
  // A layer side as the int operations take it, and back.
  static int SideInPixels(unsigned side);
  static unsigned PixelsOf(int side);

  OpenGLUtility::COpenGLDraw m_OpenGLDraw;
};

// The fixed colours of the snap drawing.
namespace SnapPalette {
inline constexpr OpenGLUtility::CColor kYellow{255, 255, 0};
inline constexpr OpenGLUtility::CColor kRed{255, 0, 0};
inline constexpr OpenGLUtility::CColor kAmber{255, 192, 0};
inline constexpr OpenGLUtility::CColor kCyan{0, 240, 240};
inline constexpr OpenGLUtility::CColor kGreen{46, 250, 51};

inline OpenGLUtility::CColor ToColor(MX_SnapColor const& color) { return {color.r, color.g, color.b}; }
}  // namespace SnapPalette
