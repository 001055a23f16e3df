#include "SnapArrowDrawing.h"

#include <cmath>

using DrawCoordinates::TruncateToInt;
using OpenGLUtility::CColor;
using OpenGLUtility::COpenGLDraw;

namespace {

constexpr CColor kYellow{255, 255, 0};
constexpr CColor kRed{255, 0, 0};
constexpr float kBandHalfHeight = 4.0f;
constexpr double kArrowNormalAngle = 1.5707963;
constexpr double kShaftHalfWidth = 4.0;
constexpr double kHeadLength = 18.0;
constexpr double kHeadHalfWidth = 12.0;
constexpr int kOutlineWidth = 1;
constexpr float kLetterBoxWidth = 0.08f;
constexpr float kLetterBoxHeight = 0.06f;
constexpr double kNearEdge = 0.9;
constexpr float kBottomEdgeShift = 0.04f;

unsigned PixelsOf(int side) { return side < 0 ? 0 : static_cast<unsigned>(side); }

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
    DrawPoint const& to = corners[(index + 1) % Count];
    draw.DrawLine(from.x, from.y, to.x, to.y, kOutlineWidth, kYellow, PixelsOf(width), PixelsOf(height));
  }
}

}  // namespace

namespace SnapArrowDrawing {

DrawRect GetDrawTextRect(DrawPoint const& anchor, int cellWidth, int cellHeight, int length) {
  if (cellWidth <= 0 || cellHeight <= 0 || length <= 0) {
    return {};
  }
  // In double precision, so that no length or anchor can overflow.
  const double half = static_cast<double>(TruncateToInt(static_cast<double>(length) * cellWidth * 0.5));
  return {TruncateToInt(anchor.x - half), anchor.y, TruncateToInt(anchor.x + half),
          TruncateToInt(static_cast<double>(anchor.y) + cellHeight)};
}

void CreateDrawLabelRect(st_WEB_POINT const& anchor, st_WEB_RECT& box) {
  box = {anchor.x, anchor.y, kLetterBoxWidth, kLetterBoxHeight};
  if (anchor.x >= kNearEdge) {
    box.x = anchor.x - kLetterBoxWidth;
  } else if (anchor.y >= kNearEdge) {
    box.y = anchor.y - kBottomEdgeShift;
  }
}

void DrawBand(COpenGLDraw& draw, st_WEB_POINT const& left, st_WEB_POINT const& right, int width, int height) {
  const float half = kBandHalfHeight / static_cast<float>(height);
  const DrawPoint corners[] = {PixelOf({left.x, left.y - half}, width, height),
                               PixelOf({right.x, right.y - half}, width, height),
                               PixelOf({right.x, right.y + half}, width, height),
                               PixelOf({left.x, left.y + half}, width, height)};
  DrawOutline(draw, corners, width, height);
}

void DrawArrow(COpenGLDraw& draw, st_WEB_POINT const& from, st_WEB_POINT const& to, int width, int height) {
  const DrawPoint tail = PixelOf(from, width, height);
  const DrawPoint tip = PixelOf(to, width, height);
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
  const DrawPoint base{TruncateToInt(tail.x < tip.x ? tip.x - backX : tip.x + backX),
                       TruncateToInt(tail.y < tip.y ? tip.y - backY : tip.y + backY)};
  const DrawPoint wing{TruncateToInt(kHeadHalfWidth * normalX), TruncateToInt(kHeadHalfWidth * normalY)};
  const DrawPoint outline[] = {tail,
                               Shifted(tail, shaft, 1),
                               Shifted(base, shaft, 1),
                               Shifted(base, wing, 1),
                               tip,
                               Shifted(base, wing, -1),
                               Shifted(base, shaft, -1),
                               Shifted(tail, shaft, -1)};
  DrawOutline(draw, outline, width, height);
}

void DrawArrowTips(COpenGLDraw& draw, char const* text, st_WEB_RECT const& box, int width, int height) {
  if (text == nullptr) {
    return;
  }
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  draw.InitDrawText();
  draw.DrawText(TruncateToInt(box.x * w), TruncateToInt(box.y * h), TruncateToInt(box.x * w + box.width * w),
                TruncateToInt(box.y * h + box.height * h), kRed.red, kRed.green, kRed.blue, text, PixelsOf(width),
                PixelsOf(height));
}

}  // namespace SnapArrowDrawing
