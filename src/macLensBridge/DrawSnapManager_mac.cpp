// The snap manager's drawer and the helpers its drawing passes share: label boxes, discs, segments
// and the window points of lines.

#include "DrawSnapManager_mac.h"

#include <climits>
#include <utility>

using OpenGLUtility::CColor;
using OpenGLUtility::CPoint;
using OpenGLUtility::Pen;

namespace {

constexpr int kCrossHalfLength = 10;
constexpr int kCrossWidth = 2;

}  // namespace

CDrawSnapManager_mac::CDrawSnapManager_mac() = default;

CDrawSnapManager_mac::~CDrawSnapManager_mac() = default;

void CDrawSnapManager_mac::Draw(void* /*context*/, unsigned /*width*/, unsigned /*height*/) {}

DrawRect CDrawSnapManager_mac::GetDrawTextRect(DrawPoint const& anchor, int cellWidth, int cellHeight, int length,
                                               int /*width*/, int /*height*/) {
  return SnapArrowDrawing::GetDrawTextRect(anchor, cellWidth, cellHeight, length);
}

// Insertion sort: each point moves up past those with a larger y, so 30, 10, 20 becomes 10, 30, 20
// and then 10, 20, 30. The strict comparison is what keeps equal points in order, and testing
// index > 0 first keeps index - 1 inside the array. Counts of 0 and 1 change nothing.
void CDrawSnapManager_mac::sortEdfPoints(DrawPoint* points, unsigned count) {
  for (unsigned next = 1; next < count; ++next) {
    for (unsigned index = next; index > 0 && points[index].y < points[index - 1].y; --index) {
      std::swap(points[index], points[index - 1]);
    }
  }
}

// The std:: is needed: an unqualified swap would find this method itself and recurse without end.
void CDrawSnapManager_mac::swap(DrawPoint& first, DrawPoint& second) const { std::swap(first, second); }

// A text of five characters in the large cell gets a box 80 pixels wide, 40 to each side of the
// anchor, and 32 high.
void CDrawSnapManager_mac::DrawLabel(std::string const& text, DrawPoint const& anchor, LabelCell cell,
                                     CColor const& color, unsigned width, unsigned height) {
  if (text.empty()) {
    return;
  }
  const DrawRect box = GetDrawTextRect(anchor, cell.width, cell.height, LabelLength(text), static_cast<int>(width),
                                       static_cast<int>(height));
  DrawLabelBox(box, text, color, width, height);
}

// Text drawing is set up and released on this same m_OpenGLDraw by DrawTextPass, so labels belong
// inside its drawing callback.
void CDrawSnapManager_mac::DrawLabelBox(DrawRect const& box, std::string const& text, CColor const& color,
                                        unsigned width, unsigned height) {
  m_OpenGLDraw.DrawText(box.left, box.top, box.right, box.bottom, color.red, color.green, color.blue, text.c_str(),
                        width, height);
}

void CDrawSnapManager_mac::DrawDisc(DrawPoint const& centre, int radius, CColor const& color, unsigned width,
                                    unsigned height) {
  m_OpenGLDraw.drawCircle(color, centre.x, centre.y, radius, width, height);
}

void CDrawSnapManager_mac::DrawSegment(DrawPoint const& from, DrawPoint const& to, int lineWidth, CColor const& color,
                                       unsigned width, unsigned height) {
  m_OpenGLDraw.DrawLine(from.x, from.y, to.x, to.y, lineWidth, color, width, height);
}

// Testing index + 1 < count makes counts of 0 and 1 draw nothing; n points give n - 1 segments. A
// caller that wants a closed outline has to repeat the first point at the end.
void CDrawSnapManager_mac::DrawPath(CPoint const* points, int count, int lineWidth, CColor const& color, unsigned width,
                                    unsigned height) {
  for (int index = 0; index + 1 < count; ++index) {
    DrawSegment({points[index].x, points[index].y}, {points[index + 1].x, points[index + 1].y}, lineWidth, color, width,
                height);
  }
}

// Around (50, 40) the strokes run from (40, 40) to (60, 40) and from (50, 30) to (50, 50),
// whatever the layer's size.
void CDrawSnapManager_mac::DrawCross(DrawPoint const& centre, CColor const& color, unsigned width, unsigned height) {
  DrawSegment({centre.x - kCrossHalfLength, centre.y}, {centre.x + kCrossHalfLength, centre.y}, kCrossWidth, color,
              width, height);
  DrawSegment({centre.x, centre.y - kCrossHalfLength}, {centre.x, centre.y + kCrossHalfLength}, kCrossWidth, color,
              width, height);
}

// Uses the pen's width and colour as they are at the call, so callers recolour the pen between
// strokes.
void CDrawSnapManager_mac::DrawPenSegment(Pen const& pen, DrawPoint const& from, DrawPoint const& to, unsigned width,
                                          unsigned height) {
  DrawSegment(from, to, pen.lineWidth, pen.color, width, height);
}

DrawPoint CDrawSnapManager_mac::StartPoint(CSnapLine const& line, unsigned width, unsigned height) {
  return SnapPointToWindowPos(line.GetSnapLineStartPos(), width, height);
}

DrawPoint CDrawSnapManager_mac::EndPoint(CSnapLine const& line, unsigned width, unsigned height) {
  return SnapPointToWindowPos(line.GetSnapLineEndPos(), width, height);
}

DrawPoint CDrawSnapManager_mac::MidPoint(DrawPoint const& a, DrawPoint const& b) {
  return SnapArrowDrawing::MidPoint(a, b);
}

// The count must not be 0, as the sums are divided by it; DrawBreakLine returns early when it has
// no points.
DrawPoint CDrawSnapManager_mac::MeanPoint(CPoint const* points, int count) {
  return SnapArrowDrawing::MeanPoint(points, count);
}

// Counts bytes, so a character encoded in several bytes widens its label box by as many cells.
// Capped because the label rule takes an int.
int CDrawSnapManager_mac::LabelLength(std::string const& text) {
  return text.size() > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(text.size());
}

// Capped rather than cast, since a side above INT_MAX would not fit into an int.
int CDrawSnapManager_mac::SideInPixels(unsigned side) {
  return side > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(side);
}

// A negative side becomes 0; a plain cast would turn -1 into a huge width. DrawTopArrow uses this
// to hand its int sides on to DrawPenSegment, and a side of 1920 passes through both conversions
// unchanged.
unsigned CDrawSnapManager_mac::PixelsOf(int side) { return side < 0 ? 0 : static_cast<unsigned>(side); }
