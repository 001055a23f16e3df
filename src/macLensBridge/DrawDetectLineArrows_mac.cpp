// The detection line as drawn: a narrow yellow band, arrows for the crossing directions that count
// and the red letters of the two sides, with its label and end squares.

#include "DrawSnapManager_mac.h"
#include "EditionConfig.h"

using OpenGLUtility::CColor;

namespace {

using SnapArrowDrawing::ArrowSide;

}  // namespace

// Band, arrows and letters come first, then the label if the line has one, then the end squares,
// which only a line with its state set gets.
void CDrawSnapManager_mac::DrawMarkedDetectLine(CSnapLine const& line, int customType, int moveChange,
                                                DrawRect const& labelBox, CColor const& labelColor, unsigned width,
                                                unsigned height) {
  const _MX_SnapPoint start = line.GetSnapLineStartPos();
  const _MX_SnapPoint end = line.GetSnapLineEndPos();
  DrawArrLine(nullptr, {{start.x, start.y}, {end.x, end.y}}, SideInPixels(width), SideInPixels(height), customType,
              moveChange);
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
      SnapArrowDrawing::LayOutDetectLine(line, width, height, EditionConfig::kDetectLineLowerFrom);
  SnapArrowDrawing::DrawBand(m_OpenGLDraw, layout.left, layout.right, width, height);
  ArrowSide const& firstSide = layout.first;
  ArrowSide const& secondSide = layout.second;

  // Whether the first side lies on the right of start → end as the screen shows it.
  const bool leftIsHigher = layout.left.y <= layout.right.y;
  // The answer flips with the slope and with the direction. With layout.left.y 100 and
  // layout.right.y 50 the left end is lower, so a line from x 0.2 to 0.8 gives true, and the same
  // line reversed gives false.
  const bool firstOnRight =
      (leftIsHigher && line.start.x > line.end.x) || (!leftIsHigher && line.end.x >= line.start.x);
  // A move change of 1 puts B on the right of start → end and 2 puts it on the left; with another
  // value B stays on the first side. A takes the side that is left.
  bool bOnFirstSide = true;
  if (moveChange == 1) {
    bOnFirstSide = firstOnRight;
  } else if (moveChange == 2) {
    bOnFirstSide = !firstOnRight;
  }
  ArrowSide const& sideOfB = bOnFirstSide ? firstSide : secondSide;
  ArrowSide const& sideOfA = bOnFirstSide ? secondSide : firstSide;
  // Type 0 points to B's side, 1 to A's and 2 to both, so for type 2 the move change affects only
  // the letters. Another type draws no arrow, but the letters below still appear.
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
  // One box serves both letters, so each must be drawn before the box is filled for the next. The
  // letters are placed from the outer points, where the arrows end.
  st_WEB_RECT box{};
  CreateDrawLabelRect(sideOfB.outer, box);
  DrawArrowTips(context, "B", box, width, height);
  CreateDrawLabelRect(sideOfA.outer, box);
  DrawArrowTips(context, "A", box, width, height);
}

// The context is ignored here and in DrawArrowTips, which is why DrawMarkedDetectLine can pass a
// null one through DrawArrLine.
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
