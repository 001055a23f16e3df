// Replaced in the editions without NEWER_SNAP by src/features/older_snap/DrawSnapLine_mac.cpp.
// Drawing of the snap rule lines: the pass, each line by its kind (DrawSnapLineKinds_mac.cpp).

#include <list>

#include "DrawSnapManager_mac.h"

using OpenGLUtility::Pen;
using OpenGLUtility::SolidBrush;

namespace {

constexpr int kLineWidth = 2;

}  // namespace

void CDrawSnapManager_mac::DrawLine(void* context, unsigned width, unsigned height) {
  // One pen and one brush serve the whole list, so what a count or plain line sets in them carries
  // over to the lines after it.
  Pen pen{kLineWidth, SnapPalette::kYellow};
  SolidBrush brush{SnapPalette::kRed};
  DrawTextPass(
      width, height, [this] { return m_snapLineList.GetSnapLineList(); },
      [&](std::list<CSnapLine> const& lines) {
        // Each line is copied because the list is const while DrawSeparateCountLine needs a line
        // it may change; such changes end with the iteration.
        for (CSnapLine line : lines) {
          // A negative type turns into a large unsigned value, matches no case and is drawn as a
          // plain line.
          switch (static_cast<unsigned>(line.GetSnapLineType())) {
            case SNAP_LINE_NORMAL:
              DrawNormalLine(context, nullptr, width, height, line);
              break;
            case SNAP_LINE_ARROW:
              DrawTopArrowLine(context, nullptr, width, height, line);
              break;
            case SNAP_LINE_BREAK:
              DrawBreakLine(context, width, height, line);
              break;
            case SNAP_LINE_CROSS:
              DrawCrossLine(context, nullptr, width, height, line);
              break;
            case SNAP_LINE_SEPARATE_COUNT:
              DrawSeparateCountLine(context, pen, brush, width, height, line);
              break;
            default:
              DrawPlainLine(pen, brush, width, height, line);
              break;
          }
        }
      });
}
