// Drawing of the older snap model's rule lines (without NEWER_SNAP): every line a plain line in its
// colour whatever its type, red squares on the ends of the selected line and a red label at its
// middle.

#include <list>

#include "DrawSnapManager_mac.h"

namespace {

constexpr int kLineWidth = 2;

}  // namespace

void CDrawSnapManager_mac::DrawLine(void* /*context*/, unsigned width, unsigned height) {
  DrawTextPass(
      width, height, [this] { return m_snapLineList.GetSnapLineList(); },
      [&](std::list<CSnapLine> const& lines) {
        for (CSnapLine const& line : lines) {
          const DrawPoint start = StartPoint(line, width, height);
          const DrawPoint end = EndPoint(line, width, height);
          DrawSegment(start, end, kLineWidth, SnapPalette::ToColor(line.GetLineColor()), width, height);
          if (line.GetSnapLineState()) {
            SnapArrowDrawing::DrawEndSquares(m_OpenGLDraw, start, end, width, height);
          }
          DrawLabel(line.GetSnapLineTips(), MidPoint(start, end), kSmallCell, SnapPalette::kRed, width, height);
        }
      });
}
