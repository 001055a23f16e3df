// Drawing of the detection lines: a narrow yellow band, arrows for the crossing directions that
// count and the red letters of the two sides.

#include <climits>
#include <list>

#include <DrawSnapManager_mac.h>

using OpenGLUtility::CColor;

namespace {

using SnapArrowDrawing::ArrowSide;

// A right end less than this below the left end counts as level, and a level line's right end is
// moved up.
constexpr float kLowerFromBelow = 0.000001f;
// The detection label: a fixed three cells over the start, ending 3 pixels above it.
constexpr int kLabelCells = 3;
constexpr int kLabelRise = 18;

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
  SnapArrowDrawing::DrawEndSquares(m_OpenGLDraw, StartPoint(line, width, height), EndPoint(line, width, height), width,
                                  height);
}

void CDrawSnapManager_mac::DrawArrLine(void* context, st_WEB_LINE const& line, int width, int height, int customType,
                                       int moveChange) {
  if (width <= 0 || height <= 0) {
    return;
  }
  const SnapArrowDrawing::DetectLineLayout layout =
      SnapArrowDrawing::LayOutDetectLine(line, width, height, kLowerFromBelow);
  SnapArrowDrawing::DrawBand(m_OpenGLDraw, layout.left, layout.right, width, height);
  ArrowSide const& firstSide = layout.first;
  ArrowSide const& secondSide = layout.second;

  // Whether the first side lies on the right of start → end as the screen shows it.
  const bool leftIsHigher = layout.left.y <= layout.right.y;
  const bool firstOnRight = (leftIsHigher && line.start.x > line.end.x) || (!leftIsHigher && line.end.x >= line.start.x);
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
