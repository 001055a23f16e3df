/*
 * Turns normalised geometry (0 to 1 across the layer) into the yellow and red snap marks.
 * LayOutDetectLine works out a line's ends and arrow points, still normalised, in the form that
 * DrawBand and DrawArrow take. These two convert points to pixels through PixelOf and hand the
 * corners to DrawOutline, which draws line by line. The label helpers compute pixel anchors and
 * boxes without drawing, while DrawArrowTips takes a normalised box such as CreateDrawLabelRect
 * fills. No state is kept between calls.
 */
#include "SnapArrowDrawing.h"

#include <cmath>

using DrawCoordinates::TruncateToInt;
using OpenGLUtility::CColor;
using OpenGLUtility::COpenGLDraw;

namespace {

constexpr CColor kYellow{255, 255, 0};
// A share of the layer's height, not pixels: on a layer 1000 pixels high it is 7 pixels.
constexpr float kNearHorizontal = 0.007f;
constexpr double kRightAngle = 1.570796327;
constexpr double kArrowReach = 30.0;
// Multiplied by the slope's sine, truncated and halved, so the inner reach runs from 0 to 4 pixels
// in half-pixel steps.
constexpr double kArrowInnerScale = 8.0;
constexpr int kEndSquareHalf = 4;
constexpr CColor kRed{255, 0, 0};
constexpr float kBandHalfHeight = 4.0f;
constexpr double kArrowNormalAngle = 1.5707963;
constexpr double kShaftHalfWidth = 4.0;
constexpr double kHeadLength = 18.0;
constexpr double kHeadHalfWidth = 12.0;
constexpr int kOutlineWidth = 1;
constexpr float kLetterBoxWidth = 0.08f;
constexpr float kLetterBoxHeight = 0.06f;
// A double, so the float coordinate is widened for the comparison: 0.9f lies just below 0.9 and
// does not yet count as near the edge.
constexpr double kNearEdge = 0.9;
constexpr float kBottomEdgeShift = 0.04f;

// A negative side becomes 0, since a plain cast would turn -1 into 4294967295.
unsigned PixelsOf(int side) { return side < 0 ? 0 : static_cast<unsigned>(side); }

// The result is not clamped: on a width of 704, 0.5 gives 352 and 1.0 gives 704, one past the last
// pixel column.
DrawPoint PixelOf(st_WEB_POINT const& point, int width, int height) {
  return {TruncateToInt(static_cast<float>(width) * point.x), TruncateToInt(static_cast<float>(height) * point.y)};
}

DrawPoint Shifted(DrawPoint const& point, DrawPoint const& offset, int sign) {
  return {point.x + sign * offset.x, point.y + sign * offset.y};
}

// A closed yellow outline through the corners.
template <unsigned Count>
void DrawOutline(COpenGLDraw& draw, DrawPoint const (&corners)[Count], int width, int height) {
  for (unsigned index = 0; index < Count; ++index) {
    DrawPoint const& from = corners[index];
    // The remainder closes the outline: with 4 corners, index 3 joins back to corner 0.
    DrawPoint const& to = corners[(index + 1) % Count];
    draw.DrawLine(from.x, from.y, to.x, to.y, kOutlineWidth, kYellow, PixelsOf(width), PixelsOf(height));
  }
}

}  // namespace

namespace SnapArrowDrawing {

// The half width is truncated before it is applied, so the box stays symmetric about the anchor.
// With 5 characters of width 9, 22.5 becomes 22, and an anchor at x 100 gives 78 to 122.
DrawRect GetDrawTextRect(DrawPoint const& anchor, int cellWidth, int cellHeight, int length) {
  if (cellWidth <= 0 || cellHeight <= 0 || length <= 0) {
    return {};
  }
  // In double precision, so that no length or anchor can overflow.
  const double half = static_cast<double>(TruncateToInt(static_cast<double>(length) * cellWidth * 0.5));
  return {TruncateToInt(anchor.x - half), anchor.y, TruncateToInt(anchor.x + half),
          TruncateToInt(static_cast<double>(anchor.y) + cellHeight)};
}

DetectLineLayout LayOutDetectLine(st_WEB_LINE const& line, int width, int height, float lowerFrom) {
  const bool startIsLeft = line.start.x <= line.end.x;
  const st_WEB_POINT left = startIsLeft ? line.start : line.end;
  st_WEB_POINT right = startIsLeft ? line.end : line.start;
  // Without the tilt a level line would have no slope. With both ends at y 0.5 and `lowerFrom` 0,
  // the difference 0 is not below 0, so the right end moves to 0.507; with `lowerFrom` 0.001 it
  // moves to 0.493.
  if (std::fabs(left.y - right.y) < kNearHorizontal) {
    right.y = right.y - left.y >= lowerFrom ? left.y + kNearHorizontal : left.y - kNearHorizontal;
  }
  // The line's slope against the horizontal, 0 to a right angle.
  double angle = std::atan2(std::fabs(left.x - right.x), -std::fabs(left.y - right.y));
  // The negated second argument puts atan2's result between a right angle and pi; taking the right
  // angle off leaves the slope. Equal differences in x and y give 135 degrees, then 45. The slope
  // is measured in normalised units, not pixels.
  if (angle >= kRightAngle) {
    angle -= kRightAngle;
  }
  const double middleX = (static_cast<double>(left.x) + right.x) * 0.5;
  const double middleY = (static_cast<double>(left.y) + right.y) * 0.5;
  const double sine = std::sin(angle);
  const double cosine = std::cos(angle);
  // At 45 degrees 8 × 0.707 is 5.66, cut to 5 and halved to 2.5 pixels. A sine below 0.125 gives
  // 0, which puts both inner points on the line's middle.
  const double inner = std::trunc(kArrowInnerScale * sine) * 0.5;
  // y grows downward. A positive reach moves x to the right, so y must go up for a line that falls
  // to the right and down for one that rises, to stay across the line.
  const double sign = left.y <= right.y ? -1.0 : 1.0;
  // The reach is in pixels; dividing by width and height brings it back to normalised units, which
  // is why both must be above 0.
  auto across = [&](double reach) {
    return st_WEB_POINT{static_cast<float>(middleX + reach * sine / width),
                        static_cast<float>(middleY + sign * reach * cosine / height)};
  };
  return {left, right, {across(inner), across(kArrowReach)}, {across(-inner), across(-kArrowReach)}};
}

// The sum is made in double because two large int coordinates could overflow. 3 and 4 give 3.5,
// cut to 3.
DrawPoint MidPoint(DrawPoint const& a, DrawPoint const& b) {
  return {TruncateToInt((static_cast<double>(a.x) + b.x) * 0.5), TruncateToInt((static_cast<double>(a.y) + b.y) * 0.5)};
}

DrawPoint MeanPoint(OpenGLUtility::CPoint const* points, int count) {
  if (count <= 0) {
    return {};
  }
  // Wide sums keep many large coordinates from overflowing an int before the division.
  long long sumX = 0;
  long long sumY = 0;
  for (int index = 0; index < count; ++index) {
    sumX += points[index].x;
    sumY += points[index].y;
  }
  return {static_cast<int>(sumX / count), static_cast<int>(sumY / count)};
}

void CreateDrawLabelRect(st_WEB_POINT const& anchor, st_WEB_RECT& box) {
  box = {anchor.x, anchor.y, kLetterBoxWidth, kLetterBoxHeight};
  // The right edge is tested first and excludes the bottom test: an anchor at (0.95, 0.95) moves
  // to x 0.87 and keeps its y, while (0.5, 0.92) moves up to y 0.88.
  if (anchor.x >= kNearEdge) {
    box.x = anchor.x - kLetterBoxWidth;
  } else if (anchor.y >= kNearEdge) {
    box.y = anchor.y - kBottomEdgeShift;
  }
}

void DrawBand(COpenGLDraw& draw, st_WEB_POINT const& left, st_WEB_POINT const& right, int width, int height) {
  // Four pixels as a share of the height, 0.01 on a height of 400, so height must not be 0. The
  // offset is vertical, not across the line, so a steep band looks narrower.
  const float half = kBandHalfHeight / static_cast<float>(height);
  const DrawPoint corners[] = {
      PixelOf({left.x, left.y - half}, width, height), PixelOf({right.x, right.y - half}, width, height),
      PixelOf({right.x, right.y + half}, width, height), PixelOf({left.x, left.y + half}, width, height)};
  DrawOutline(draw, corners, width, height);
}

void DrawArrow(COpenGLDraw& draw, st_WEB_POINT const& from, st_WEB_POINT const& to, int width, int height) {
  const DrawPoint tail = PixelOf(from, width, height);
  const DrawPoint tip = PixelOf(to, width, height);
  // Compared after truncation to pixels, since two different points can share a pixel and then
  // give no direction for the arrow.
  if (tail == tip) {
    return;
  }
  const double direction = std::atan2(static_cast<double>(tip.y) - tail.y, static_cast<double>(tip.x) - tail.x);
  const double normalX = std::cos(direction + kArrowNormalAngle);
  const double normalY = std::sin(direction + kArrowNormalAngle);
  const DrawPoint shaft{TruncateToInt(kShaftHalfWidth * normalX), TruncateToInt(kShaftHalfWidth * normalY)};
  // The head's base, back from the tip toward the tail.
  const double backX = kHeadLength * std::fabs(std::cos(direction));
  const double backY = kHeadLength * std::fabs(std::sin(direction));
  // The absolute values give the distance and the comparison gives the side. From (0, 0) to (30,
  // 40) the steps back are 10.8 and 14.4, so the base is (19, 25).
  const DrawPoint base{TruncateToInt(tail.x < tip.x ? tip.x - backX : tip.x + backX),
                       TruncateToInt(tail.y < tip.y ? tip.y - backY : tip.y + backY)};
  const DrawPoint wing{TruncateToInt(kHeadHalfWidth * normalX), TruncateToInt(kHeadHalfWidth * normalY)};
  // The order of the corners matters, as neighbours are joined: up one side of the shaft, out to
  // the wing, over the tip and back down the other side.
  const DrawPoint outline[] = {tail, Shifted(tail, shaft, 1), Shifted(base, shaft, 1),  Shifted(base, wing, 1),
                               tip,  Shifted(base, wing, -1), Shifted(base, shaft, -1), Shifted(tail, shaft, -1)};
  DrawOutline(draw, outline, width, height);
}

void DrawEndSquares(COpenGLDraw& draw, DrawPoint const& start, DrawPoint const& end, unsigned width, unsigned height) {
  for (DrawPoint const& point : {start, end}) {
    // A point at x 100 gives a square from 96 to 104.
    draw.DrawRectangle(point.x - kEndSquareHalf, point.y - kEndSquareHalf, point.x + kEndSquareHalf,
                       point.y + kEndSquareHalf, kRed.red, kRed.green, kRed.blue, kOutlineWidth, true, width, height);
  }
}

void DrawArrowTips(COpenGLDraw& draw, char const* text, st_WEB_RECT const& box, int width, int height) {
  if (text == nullptr) {
    return;
  }
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  // Must come before DrawText, which needs the font.
  draw.InitDrawText();
  // The far corner is added up before truncation: a left edge at 10.6 and a width of 5.6 end at
  // 16, where truncating each first would give 15.
  draw.DrawText(TruncateToInt(box.x * w), TruncateToInt(box.y * h), TruncateToInt(box.x * w + box.width * w),
                TruncateToInt(box.y * h + box.height * h), kRed.red, kRed.green, kRed.blue, text, PixelsOf(width),
                PixelsOf(height));
}

}  // namespace SnapArrowDrawing
