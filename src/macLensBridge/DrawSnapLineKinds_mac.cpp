// Drawing of the snap rule lines by their kind: normal lines, arrow lines, break lines, cross lines
// and people-counting lines with their count tick, parallel count lines and direction arrow.

#include <algorithm>
#include <climits>
#include <cmath>

#include "DrawSnapManager_mac.h"

using DrawCoordinates::TruncateToInt;
using OpenGLUtility::CColor;
using OpenGLUtility::CPoint;
using OpenGLUtility::Pen;
using OpenGLUtility::SolidBrush;
using SnapPalette::ToColor;

namespace {

constexpr int kLineWidth = 2;
// DrawSeparateCountLine writes this width into the pass's pen and nothing sets it back, so it also
// reaches strokes drawn with that pen later in the pass.
constexpr int kCountLineWidth = 3;
constexpr int kEndDiscRadius = 4;
// Length measured along the line; each stroke also spreads sideways by half of it, so a stroke is
// about 16.8 pixels long.
constexpr float kArrowheadLength = 15.0f;
constexpr float kCenterArrowheadLength = 14.0f;
// A count line's arrow type with every bit set: no direction arrow.
constexpr unsigned kNoDirection = UINT_MAX;
// The parallel count lines: two groups of eight, the k-th of a group k × 0.015 from the line.
constexpr unsigned kParallelGroup = 8;
// In normalised units, not pixels: the first line of a group lies 0.015 from the base and the
// eighth 0.12.
constexpr float kParallelGap = 0.015f;
// A count line shorter than this has no direction, so no side for its parallel lines.
constexpr float kShortestCountLine = 0.000001f;
// The label of a cross line: over its start, ending 3 pixels above it.
constexpr int kLabelRise = 18;

}  // namespace

// The discs come after the segment so that they lie on top of its ends. Labels and arrowheads are
// left to the callers, which differ in cell size and colour.
void CDrawSnapManager_mac::DrawLineBody(CSnapLine const& line, unsigned width, unsigned height) {
  const CColor color = ToColor(line.GetLineColor());
  const DrawPoint start = StartPoint(line, width, height);
  const DrawPoint end = EndPoint(line, width, height);
  DrawSegment(start, end, kLineWidth, color, width, height);
  if (line.GetSnapLineState()) {
    DrawDisc(start, kEndDiscRadius, color, width, height);
    DrawDisc(end, kEndDiscRadius, color, width, height);
  }
}

// A plain line's arrowhead takes the pass's pen, which an earlier count line may have widened.
void CDrawSnapManager_mac::DrawPlainLine(Pen& pen, SolidBrush& brush, unsigned width, unsigned height,
                                         CSnapLine const& line) {
  // Only the colours are set here. The body below has its fixed width of 2 whatever the pen holds,
  // while the arrowhead is stroked with the pen's own width, 3 once a count line has been drawn in
  // the same pass.
  pen.color = ToColor(line.GetLineColor());
  brush.color = pen.color;
  DrawLineBody(line, width, height);
  const DrawPoint start = StartPoint(line, width, height);
  const DrawPoint end = EndPoint(line, width, height);
  if (line.GetNeedDrawTopArrow() == 1) {
    DrawTopArrow(&pen, end, start, kArrowheadLength, SideInPixels(width), SideInPixels(height));
  }
  // The label stays yellow in the small cell whatever the line's colour, unlike those of normal
  // and arrow lines, which take the line's colour and the large cell.
  DrawLabel(line.GetSnapLineTips(), MidPoint(start, end), kSmallCell, SnapPalette::kYellow, width, height);
}

void CDrawSnapManager_mac::DrawNormalLine(void* /*context*/, void** /*extra*/, unsigned width, unsigned height,
                                          CSnapLine const& line) {
  DrawLineBody(line, width, height);
  DrawLabel(line.GetSnapLineTips(), MidPoint(StartPoint(line, width, height), EndPoint(line, width, height)),
            kLargeCell, ToColor(line.GetLineColor()), width, height);
}

void CDrawSnapManager_mac::DrawTopArrowLine(void* /*context*/, void** /*extra*/, unsigned width, unsigned height,
                                            CSnapLine const& line) {
  const CColor color = ToColor(line.GetLineColor());
  const DrawPoint start = StartPoint(line, width, height);
  const DrawPoint end = EndPoint(line, width, height);
  DrawLineBody(line, width, height);
  // A pen of its own keeps the arrowhead as wide as the body, independent of what earlier lines
  // did to the pass's pen.
  const Pen pen{kLineWidth, color};
  DrawTopArrow(&pen, end, start, kArrowheadLength, SideInPixels(width), SideInPixels(height));
  DrawLabel(line.GetSnapLineTips(), MidPoint(start, end), kLargeCell, color, width, height);
}

// Takes the vector from the tip back to the other point, adds and subtracts half its
// perpendicular, and scales both so that they reach `length` back along the line. With tip (100,
// 50), from (0, 50) and length 15 the scale is 0.15, and the strokes end at (85, 57.5) and (85,
// 42.5) before conversion to int.
void CDrawSnapManager_mac::DrawTopArrow(Pen const* pen, DrawPoint const& tip, DrawPoint const& from, float length,
                                        int width, int height) {
  // Widened to double before subtracting, so that far-apart coordinates cannot overflow int.
  const double ux = static_cast<double>(from.x) - tip.x;
  const double uy = static_cast<double>(from.y) - tip.y;
  const double distance = std::hypot(ux, uy);
  // Coinciding points give no direction, and the division below would be by zero.
  if (pen == nullptr || distance == 0) {
    return;
  }
  const double scale = length / distance;
  const DrawPoint first{TruncateToInt(tip.x + scale * (ux + 0.5 * uy)), TruncateToInt(tip.y + scale * (uy - 0.5 * ux))};
  const DrawPoint second{TruncateToInt(tip.x + scale * (ux - 0.5 * uy)),
                         TruncateToInt(tip.y + scale * (uy + 0.5 * ux))};
  DrawPenSegment(*pen, tip, first, PixelsOf(width), PixelsOf(height));
  DrawPenSegment(*pen, tip, second, PixelsOf(width), PixelsOf(height));
}

void CDrawSnapManager_mac::DrawBreakLine(void* /*context*/, unsigned width, unsigned height, CSnapLine line) {
  // The window points go into a fixed array below, so the count is capped at its capacity; later
  // points are not drawn.
  const int count = std::min(line.GetBreakLinePointNum(), static_cast<int>(CSnapLine::kBreakPointCapacity));
  if (count <= 0) {
    return;
  }
  const CColor color = ToColor(line.GetLineColor());
  // The limit decides here, not the number of points held. The count check above has already made
  // sure that point 0 exists. A marker gets neither label nor discs.
  if (line.GetBreakLinePointMax() == 1) {
    DrawCross(SnapPointToWindowPos(line.GetBreakLinePoint(0), width, height), color, width, height);
    return;
  }
  const Pen pen{kLineWidth, color};
  // An open line is still being drawn and shows no discs even when selected.
  const bool selectedAndClosed = line.GetSnapLineState() && line.GetBreakLineIsClosed();
  CPoint points[CSnapLine::kBreakPointCapacity];
  for (int index = 0; index < count; ++index) {
    const DrawPoint point = SnapPointToWindowPos(line.GetBreakLinePoint(index), width, height);
    points[index] = {point.x, point.y};
  }
  // Each round draws the segment ending at `index` and the disc of the point before it; the last
  // point's disc follows after the loop. With three points the loop places discs 0 and 1, and disc
  // 2 comes later. A single point skips the loop.
  for (int index = 1; index < count; ++index) {
    const DrawPoint previous{points[index - 1].x, points[index - 1].y};
    if (selectedAndClosed) {
      DrawDisc(previous, kEndDiscRadius, color, width, height);
    }
    if (line.GetBreakShowArrow()) {
      // DrawCenterArrow reads its position from a whole line, so each segment is wrapped in a
      // temporary one, with normalised ends and the arrow type of the break line.
      CSnapLine segment;
      segment.SetLineStartPos(line.GetBreakLinePoint(index - 1));
      segment.SetLineEndPos(line.GetBreakLinePoint(index));
      segment.SetArrowType(line.GetSnapLineArrowType());
      DrawCenterArrow(segment, &pen, width, height);
    }
    DrawSegment({points[index].x, points[index].y}, previous, kLineWidth, color, width, height);
  }
  const DrawPoint last{points[count - 1].x, points[count - 1].y};
  if (selectedAndClosed) {
    DrawDisc(last, kEndDiscRadius, color, width, height);
  }
  // The pointer position is used as it stands, already in window points. Closing a break line only
  // ends the rubber band and brings the label: no segment is drawn from the last point back to the
  // first.
  if (!line.GetBreakLineIsClosed()) {
    DrawSegment(m_movePoint, last, kLineWidth, color, width, height);
  } else {
    DrawLabel(line.GetSnapLineTips(), MeanPoint(points, count), kLargeCell, color, width, height);
  }
}

void CDrawSnapManager_mac::DrawSeparateCountLine(void* /*context*/, Pen& pen, SolidBrush& brush, unsigned width,
                                                 unsigned height, CSnapLine& line) {
  // The pen's colour changes from step to step and each step relies on what the one before left,
  // so their order matters. The brush stays amber throughout and colours the end discs, because
  // DrawCountLineBody may already have recoloured the pen.
  pen.color = SnapPalette::kAmber;
  brush.color = SnapPalette::kAmber;
  pen.lineWidth = kCountLineWidth;
  DrawCountLineBody(pen, width, height, line);
  const DrawPoint start = StartPoint(line, width, height);
  const DrawPoint end = EndPoint(line, width, height);
  if (line.GetSnapLineState()) {
    DrawDisc(start, kEndDiscRadius, brush.color, width, height);
    DrawDisc(end, kEndDiscRadius, brush.color, width, height);
    if (line.GetPDCShowMark()) {
      pen.color = SnapPalette::kCyan;
      DrawParallels(pen, width, height, line);
      pen.color = SnapPalette::kGreen;
      // Its result is not used: it is called for its effect on the line, so it stays ahead of the
      // two GetVerticalLine reads.
      line.GetAllVerticalLines();
      DrawVertical(line.GetVerticalLine(0), line.GetVerticalLine(1), &pen, width, height);
    }
  }
  // Setting amber again also settles the label's colour. Without an arrow the label is green after
  // the count tick, the line's own colour after a split body with no tick drawn, and amber
  // otherwise.
  if (line.GetSnapLineArrowType() != kNoDirection) {
    pen.color = SnapPalette::kAmber;
    DrawCenterArrow(line, &pen, width, height);
  }
  // The label takes the pen's colour as the steps above left it.
  DrawLabel(line.GetSnapLineTips(), MidPoint(start, end), kLargeCell, pen.color, width, height);
}

// With a shoulder shown, red up to the count tick and the line's colour after it.
void CDrawSnapManager_mac::DrawCountLineBody(Pen& pen, unsigned width, unsigned height, CSnapLine& line) {
  const DrawPoint start = StartPoint(line, width, height);
  const DrawPoint end = EndPoint(line, width, height);
  // The split needs both the shoulder and the mark; with either one missing the whole line is
  // drawn in the caller's pen.
  if (!(line.GetSpShoulder() && line.GetPDCShowMark())) {
    DrawPenSegment(pen, start, end, width, height);
    return;
  }
  const DrawPoint split = SnapPointToWindowPos(line.GetDemarcationLine().end, width, height);
  DrawSegment(start, split, kCountLineWidth, SnapPalette::kRed, width, height);
  // The new colour stays in the pen after the return, and the caller's label can pick it up.
  pen.color = ToColor(line.GetLineColor());
  DrawPenSegment(pen, split, end, width, height);
}

// Entries 0 to 7 on one side of the line, 8 to 15 on the other; the arrow type picks the sides.
void CDrawSnapManager_mac::DrawParallels(Pen const& pen, unsigned width, unsigned height, CSnapLine const& line) {
  const _MX_SnapPoint start = line.GetSnapLineStartPos();
  const _MX_SnapPoint end = line.GetSnapLineEndPos();
  // DrawParallel divides by this length, so a line that is almost a point has to stop here.
  if (CSnapLine::GetLength(start, end) < kShortestCountLine) {
    return;
  }
  const bool firstGroupForward = line.GetSnapLineArrowType() == 0;
  for (unsigned index = 0; index < kParallelLineCount; ++index) {
    const float length = m_fPDCParallelLineList[index];
    // A length of 0 marks an entry with nothing to draw; the other entries keep their distance,
    // since the gap depends on the index alone.
    if (length == 0) {
      continue;
    }
    // Entries 0 and 8 lie at 0.015, entry 10 at 3 × 0.015 = 0.045, entries 7 and 15 at 0.12.
    const float gap = static_cast<float>(index % kParallelGroup + 1) * kParallelGap;
    // For arrow type 0, entries 0 to 7 run start to end and the others end to start; any other
    // type reverses both. Swapping the ends turns the perpendicular round, which puts the line on
    // the other side.
    const bool forward = (index < kParallelGroup) == firstGroupForward;
    _MX_SnapPoint from{};
    _MX_SnapPoint to{};
    DrawParallel(forward ? start : end, forward ? end : start, gap, length, from, to);
    DrawPenSegment(pen, SnapPointToWindowPos(from, width, height), SnapPointToWindowPos(to, width, height), width,
                   height);
  }
}

// From (0.2, 0.5) to (0.6, 0.5) with gap 0.015 and length 0.1, the result runs from (0.2, 0.515)
// to (0.3, 0.515). With the ends swapped it runs from (0.2, 0.485) to (0.3, 0.485): the other
// side, but starting at the same end of the base.
void CDrawSnapManager_mac::DrawParallel(_MX_SnapPoint p1, _MX_SnapPoint p2, float gap, float length,
                                        _MX_SnapPoint& out1, _MX_SnapPoint& out2) {
  const float baseLength = CSnapLine::GetLength(p1, p2);
  const _MX_SnapPoint unit{(p2.x - p1.x) / baseLength, (p2.y - p1.y) / baseLength};
  const bool fromFirst = p1.x < p2.x || (p1.x == p2.x && p1.y <= p2.y);
  const _MX_SnapPoint origin = fromFirst ? p1 : p2;
  // When the origin is p2 the unit vector points away from the base, so a negative length turns
  // the line back along it.
  const float along = fromFirst ? length : -length;
  out1 = {origin.x - gap * unit.y, origin.y + gap * unit.x};
  out2 = {out1.x + along * unit.x, out1.y + along * unit.y};
}

void CDrawSnapManager_mac::DrawVertical(_MX_SnapLinePos const& tick, _MX_SnapLinePos const& /*extra*/, Pen const* pen,
                                        unsigned width, unsigned height) {
  if (pen == nullptr) {
    return;
  }
  const DrawPoint a = SnapPointToWindowPos(tick.start, width, height);
  const DrawPoint b = SnapPointToWindowPos(tick.end, width, height);
  DrawPenSegment(*pen, a, b, width, height);
  // The sum is formed in long long so that it cannot overflow, and the disc sits one pixel right
  // of the halved sum: x values 10 and 15 give 12 + 1 = 13.
  const DrawPoint middle{static_cast<int>((static_cast<long long>(a.x) + b.x) / 2 + 1),
                         static_cast<int>((static_cast<long long>(a.y) + b.y) / 2)};
  DrawDisc(middle, kEndDiscRadius, pen->color, width, height);
}

void CDrawSnapManager_mac::DrawCenterArrow(CSnapLine const& line, Pen const* pen, unsigned width, unsigned height) {
  if (pen == nullptr) {
    return;
  }
  // The arrow's start is its foot and its end the head. Should both fall on one pixel,
  // DrawTopArrow adds no head.
  const _MX_SnapLinePos arrow = line.GetPDCCenterArrowPos();
  const DrawPoint foot = SnapPointToWindowPos(arrow.start, width, height);
  const DrawPoint head = SnapPointToWindowPos(arrow.end, width, height);
  DrawPenSegment(*pen, head, foot, width, height);
  DrawTopArrow(pen, head, foot, kCenterArrowheadLength, SideInPixels(width), SideInPixels(height));
}

void CDrawSnapManager_mac::DrawCrossLine(void* /*context*/, void** /*extra*/, unsigned width, unsigned height,
                                         CSnapLine const& line) {
  const DrawPoint start = StartPoint(line, width, height);
  // The box is made one cell wider than the text, so four characters get five cells and an empty
  // text still gets one. A length already at INT_MAX is left alone, as adding to it would
  // overflow.
  const int length = LabelLength(line.GetSnapLineTips());
  const DrawRect labelBox =
      GetDrawTextRect({start.x, start.y - kLabelRise}, kSmallCell.width, kSmallCell.height,
                      length < INT_MAX ? length + 1 : length, SideInPixels(width), SideInPixels(height));
  DrawMarkedDetectLine(line, line.GetSnapCustomLineType(), line.GetSnapMoveChange(), labelBox, SnapPalette::kYellow,
                       width, height);
}
