// Drawing of the detection lines: a narrow yellow band, arrows for the crossing directions that
// count and the red letters of the two sides.

#include <climits>
#include <cmath>
#include <list>

#include <DrawSnapManager_mac.h>

using DrawCoordinates::TruncateToInt;
using OpenGLUtility::CColor;

namespace {

// A line whose ends differ less than this in y is tilted by it, so that it has a side above.
constexpr float kNearHorizontal = 0.007f;
constexpr float kShortest = 0.000001f;
constexpr double kRightAngle = 1.570796327;
constexpr double kArrowReach = 30.0;
constexpr double kArrowInnerScale = 8.0;
constexpr int kOutlineWidth = 1;
// The detection label: a fixed three cells over the start, ending 3 pixels above it.
constexpr int kLabelCells = 3;
constexpr int kLabelRise = 18;
constexpr int kEndSquareHalf = 4;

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
  SnapArrowDrawing::DrawBand(m_OpenGLDraw, left, right, width, height);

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

void CDrawSnapManager_mac::DrawArrow(void* /*context*/, st_WEB_POINT const& from, st_WEB_POINT const& to, int width,
                                     int height) {
  SnapArrowDrawing::DrawArrow(m_OpenGLDraw, from, to, width, height);
}

void CDrawSnapManager_mac::CreateDrawLabelRect(st_WEB_POINT const& anchor, st_WEB_RECT& box) {
  SnapArrowDrawing::CreateDrawLabelRect(anchor, box);
}

void CDrawSnapManager_mac::DrawArrowTips(void* /*context*/, char const* text, st_WEB_RECT const& box, int width,
                                         int height) {
  SnapArrowDrawing::DrawArrowTips(m_OpenGLDraw, text, box, width, height);
}
