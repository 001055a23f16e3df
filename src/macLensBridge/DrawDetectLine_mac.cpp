// Drawing of the detection lines: a narrow yellow band, arrows for the crossing directions that
// count and the red letters of the two sides.

#include <climits>
#include <cmath>
#include <list>

#include "DrawSnapManager_mac.h"

using DrawCoordinates::TruncateToInt;
using OpenGLUtility::CColor;

namespace {

// A line whose ends differ less than this in y is tilted by it, so that it has a side above.
constexpr float kNearHorizontal = 0.007f;
constexpr float kShortest = 0.000001f;
constexpr double kRightAngle = 1.570796327;
constexpr double kArrowNormalAngle = 1.5707963;
constexpr float kBandHalfHeight = 4.0f;
constexpr double kArrowReach = 30.0;
constexpr double kArrowInnerScale = 8.0;
constexpr double kShaftHalfWidth = 4.0;
constexpr double kHeadLength = 18.0;
constexpr double kHeadHalfWidth = 12.0;
constexpr int kOutlineWidth = 1;
constexpr float kLetterBoxWidth = 0.08f;
constexpr float kLetterBoxHeight = 0.06f;
constexpr double kNearEdge = 0.9;
constexpr float kBottomEdgeShift = 0.04f;
// The detection label: a fixed three cells over the start, ending 3 pixels above it.
constexpr int kLabelCells = 3;
constexpr int kLabelRise = 18;
constexpr int kEndSquareHalf = 4;

DrawPoint PixelOf(st_WEB_POINT const& point, int width, int height) {
  return {TruncateToInt(static_cast<float>(width) * point.x), TruncateToInt(static_cast<float>(height) * point.y)};
}

DrawPoint Shifted(DrawPoint const& point, DrawPoint const& offset, int sign) {
  return {point.x + sign * offset.x, point.y + sign * offset.y};
}

// The inner and outer point of one side's arrow.
struct ArrowSide {
  st_WEB_POINT inner;
  st_WEB_POINT outer;
};

}  // namespace

void CDrawSnapManager_mac::DrawDetectLine(void* /*context*/, unsigned width, unsigned height) {
  const std::list<CSnapLine> lines = m_snapLineList.GetSnapLineList();
  if (lines.empty()) {
    return;
  }
  DrawTextPass([&] {
    for (CSnapLine const& line : lines) {
      const DrawPoint start = StartPoint(line, width, height);
      const DrawRect labelBox = GetDrawTextRect({start.x, start.y - kLabelRise}, kSmallCell.width, kSmallCell.height,
                                                kLabelCells, SideInPixels(width), SideInPixels(height));
      DrawMarkedDetectLine(line, labelBox, SnapPalette::kRed, width, height);
    }
  });
}

void CDrawSnapManager_mac::DrawCrossLine(void* /*context*/, void** /*extra*/, unsigned width, unsigned height,
                                         CSnapLine const& line) {
  const DrawPoint start = StartPoint(line, width, height);
  const int length = LabelLength(line.GetSnapLineTips());
  const DrawRect labelBox = GetDrawTextRect({start.x, start.y - kLabelRise}, kSmallCell.width, kSmallCell.height,
                                            length < INT_MAX ? length + 1 : length, SideInPixels(width),
                                            SideInPixels(height));
  DrawMarkedDetectLine(line, labelBox, SnapPalette::kYellow, width, height);
}

void CDrawSnapManager_mac::DrawMarkedDetectLine(CSnapLine const& line, DrawRect const& labelBox,
                                                CColor const& labelColor, unsigned width, unsigned height) {
  const _MX_SnapPoint start = line.GetSnapLineStartPos();
  const _MX_SnapPoint end = line.GetSnapLineEndPos();
  DrawArrLine(nullptr, {{start.x, start.y}, {end.x, end.y}}, SideInPixels(width), SideInPixels(height),
              line.GetSnapCustomLineType(), line.GetSnapMoveChange());
  if (!line.GetSnapLineTips().empty()) {
    DrawLabelBox(labelBox, line.GetSnapLineTips(), labelColor, width, height);
  }
  if (!line.GetSnapLineState()) {
    return;
  }
  for (DrawPoint const& point : {StartPoint(line, width, height), EndPoint(line, width, height)}) {
    m_OpenGLDraw.DrawRectangle(point.x - kEndSquareHalf, point.y - kEndSquareHalf, point.x + kEndSquareHalf,
                               point.y + kEndSquareHalf, SnapPalette::kRed.red, SnapPalette::kRed.green,
                               SnapPalette::kRed.blue, kOutlineWidth, true, width, height);
  }
}

void CDrawSnapManager_mac::DrawArrLine(void* context, st_WEB_LINE const& line, int width, int height, int customType,
                                       int moveChange) {
  if (width <= 0 || height <= 0) {
    return;
  }
  const bool startIsLeft = line.start.x <= line.end.x;
  const st_WEB_POINT left = startIsLeft ? line.start : line.end;
  st_WEB_POINT right = startIsLeft ? line.end : line.start;
  if (std::fabs(left.y - right.y) < kNearHorizontal) {
    right.y = right.y - left.y >= kShortest ? left.y + kNearHorizontal : left.y - kNearHorizontal;
  }
  double angle = std::atan2(std::fabs(left.x - right.x), -std::fabs(left.y - right.y));
  if (angle >= kRightAngle) {
    angle -= kRightAngle;
  }
  DrawBand(left, right, width, height);

  // The arrows' points on either side of the middle, across the line.
  const double middleX = (static_cast<double>(left.x) + right.x) * 0.5;
  const double middleY = (static_cast<double>(left.y) + right.y) * 0.5;
  const double sine = std::sin(angle);
  const double cosine = std::cos(angle);
  const double inner = std::trunc(kArrowInnerScale * sine) * 0.5;
  const double sign = left.y <= right.y ? -1.0 : 1.0;
  auto across = [&](double reach) {
    return st_WEB_POINT{static_cast<float>(middleX + reach * sine / width),
                        static_cast<float>(middleY + sign * reach * cosine / height)};
  };
  const ArrowSide firstSide{across(inner), across(kArrowReach)};
  const ArrowSide secondSide{across(-inner), across(-kArrowReach)};

  // Whether the first side lies on the right of start → end as the screen shows it.
  const bool firstOnRight =
      (left.y <= right.y && line.start.x > line.end.x) || (left.y > right.y && line.end.x >= line.start.x);
  bool bOnFirstSide = true;
  if (moveChange == 1) {
    bOnFirstSide = firstOnRight;
  } else if (moveChange == 2) {
    bOnFirstSide = !firstOnRight;
  }
  ArrowSide const& sideOfB = bOnFirstSide ? firstSide : secondSide;
  ArrowSide const& sideOfA = bOnFirstSide ? secondSide : firstSide;
  switch (customType) {
    case 0:
      DrawArrow(context, sideOfB.inner, sideOfB.outer, width, height);
      break;
    case 1:
      DrawArrow(context, sideOfA.inner, sideOfA.outer, width, height);
      break;
    case 2:
      DrawArrow(context, firstSide.inner, firstSide.outer, width, height);
      DrawArrow(context, secondSide.inner, secondSide.outer, width, height);
      break;
    default:
      break;
  }
  st_WEB_RECT box{};
  CreateDrawLabelRect(sideOfB.outer, box);
  DrawArrowTips(context, "B", box, width, height);
  CreateDrawLabelRect(sideOfA.outer, box);
  DrawArrowTips(context, "A", box, width, height);
}

void CDrawSnapManager_mac::DrawBand(st_WEB_POINT const& left, st_WEB_POINT const& right, int width, int height) {
  const float half = kBandHalfHeight / static_cast<float>(height);
  const DrawPoint corners[] = {PixelOf({left.x, left.y - half}, width, height),
                               PixelOf({right.x, right.y - half}, width, height),
                               PixelOf({right.x, right.y + half}, width, height),
                               PixelOf({left.x, left.y + half}, width, height)};
  for (unsigned index = 0; index < 4; ++index) {
    DrawSegment(corners[index], corners[(index + 1) % 4], kOutlineWidth, SnapPalette::kYellow, PixelsOf(width),
                PixelsOf(height));
  }
}

void CDrawSnapManager_mac::DrawArrow(void* /*context*/, st_WEB_POINT const& from, st_WEB_POINT const& to, int width,
                                     int height) {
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
  constexpr unsigned corners = sizeof outline / sizeof outline[0];
  for (unsigned index = 0; index < corners; ++index) {
    DrawSegment(outline[index], outline[(index + 1) % corners], kOutlineWidth, SnapPalette::kYellow,
                PixelsOf(width), PixelsOf(height));
  }
}

void CDrawSnapManager_mac::CreateDrawLabelRect(st_WEB_POINT const& anchor, st_WEB_RECT& box) {
  box = {anchor.x, anchor.y, kLetterBoxWidth, kLetterBoxHeight};
  if (anchor.x >= kNearEdge) {
    box.x = anchor.x - kLetterBoxWidth;
  } else if (anchor.y >= kNearEdge) {
    box.y = anchor.y - kBottomEdgeShift;
  }
}

void CDrawSnapManager_mac::DrawArrowTips(void* /*context*/, char const* text, st_WEB_RECT const& box, int width,
                                         int height) {
  if (text == nullptr) {
    return;
  }
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  m_OpenGLDraw.InitDrawText();
  m_OpenGLDraw.DrawText(TruncateToInt(box.x * w), TruncateToInt(box.y * h), TruncateToInt(box.x * w + box.width * w),
                        TruncateToInt(box.y * h + box.height * h), SnapPalette::kRed.red, SnapPalette::kRed.green,
                        SnapPalette::kRed.blue, text, PixelsOf(width), PixelsOf(height));
}
