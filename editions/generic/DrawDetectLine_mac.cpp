// Drawing of this edition's detection lines: a narrow yellow band, arrows for the crossing
// directions that the line type counts and the red letters of the two sides, a red label over the
// start and red squares on the ends of the selected line.

#include <list>

#include "DrawSnapManager_mac.h"
#include "SnapDrawPass.h"

namespace {

// A level line's right end is moved down.
constexpr float kLowerFrom = 0.0f;
// The label: three cells over the start, ending 4 pixels above it, whatever its length.
constexpr int kLabelCells = 3;
constexpr int kLabelRise = 18;

}  // namespace

void CDrawSnapManager_mac::DrawDetectLine(void* context, unsigned width, unsigned height) {
  SnapDrawPass::Run(m_lock, m_OpenGLDraw, m_snapLineList.GetSnapLineList(), width, height,
                    [&](std::list<CSnapLine> const& lines) {
                      for (CSnapLine const& line : lines) {
                        const _MX_SnapPoint start = line.GetSnapLineStartPos();
                        const _MX_SnapPoint end = line.GetSnapLineEndPos();
                        st_WEB_LINE normalised{{start.x, start.y}, {end.x, end.y}};
                        DrawArrLine(context, normalised, static_cast<int>(width), static_cast<int>(height),
                                    line.GetSnapLineType());
                        const DrawPoint first = SnapPointToWindowPos(start, width, height);
                        SnapDrawPass::DrawLabel(m_OpenGLDraw, line.GetSnapLineTips(), {first.x, first.y - kLabelRise},
                                                kLabelCells, width, height);
                        if (line.GetSnapLineState()) {
                          SnapArrowDrawing::DrawEndSquares(m_OpenGLDraw, first,
                                                           SnapPointToWindowPos(end, width, height), width, height);
                        }
                      }
                    });
}

// Line type 0 has the arrow into the first side, 1 into the second, 2 both, any other none; "B"
// is always on the first side, "A" on the second.
void CDrawSnapManager_mac::DrawArrLine(void* /*context*/, st_WEB_LINE& line, int width, int height, int lineType) {
  if (width <= 0 || height <= 0) {
    return;
  }
  const SnapArrowDrawing::DetectLineLayout layout = SnapArrowDrawing::LayOutDetectLine(line, width, height, kLowerFrom);
  SnapArrowDrawing::DrawBand(m_OpenGLDraw, layout.left, layout.right, width, height);
  if (lineType == 0 || lineType == 2) {
    SnapArrowDrawing::DrawArrow(m_OpenGLDraw, layout.first.inner, layout.first.outer, width, height);
  }
  if (lineType == 1 || lineType == 2) {
    SnapArrowDrawing::DrawArrow(m_OpenGLDraw, layout.second.inner, layout.second.outer, width, height);
  }
  st_WEB_RECT box{};
  SnapArrowDrawing::CreateDrawLabelRect(layout.first.outer, box);
  SnapArrowDrawing::DrawArrowTips(m_OpenGLDraw, "B", box, width, height);
  SnapArrowDrawing::CreateDrawLabelRect(layout.second.outer, box);
  SnapArrowDrawing::DrawArrowTips(m_OpenGLDraw, "A", box, width, height);
}
