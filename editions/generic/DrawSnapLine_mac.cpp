// Drawing of this edition's rule lines: every line a plain line in its colour whatever its type,
// red squares on the ends of the selected line and a red label at its middle.

#include <list>

#include "DrawSnapManager_mac.h"
#include "SnapDrawPass.h"

namespace {

constexpr int kLineWidth = 2;

}  // namespace

void CDrawSnapManager_mac::DrawLine(void* /*context*/, unsigned width, unsigned height) {
  SnapDrawPass::Run(m_lock, m_OpenGLDraw, m_snapLineList.GetSnapLineList(), width, height,
                    [&](std::list<CSnapLine> const& lines) {
                      for (CSnapLine const& line : lines) {
                        const DrawPoint start = SnapPointToWindowPos(line.GetSnapLineStartPos(), width, height);
                        const DrawPoint end = SnapPointToWindowPos(line.GetSnapLineEndPos(), width, height);
                        const MX_SnapColor color = line.GetLineColor();
                        m_OpenGLDraw.DrawLine(start.x, start.y, end.x, end.y, kLineWidth, {color.r, color.g, color.b},
                                              width, height);
                        if (line.GetSnapLineState()) {
                          SnapArrowDrawing::DrawEndSquares(m_OpenGLDraw, start, end, width, height);
                        }
                        SnapDrawPass::DrawLabel(m_OpenGLDraw, line.GetSnapLineTips(), SnapArrowDrawing::MidPoint(start, end), width,
                                                height);
                      }
                    });
}
