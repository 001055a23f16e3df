// Drawing of the detection lines: the pass, each line with the arrows and letters its rule
// chooses, a red label over its start and red end squares when selected.

#include <list>

#include "DrawSnapManager_mac.h"

namespace {

// The detection label: a fixed three cells over the start, ending 3 pixels above it.
constexpr int kLabelCells = 3;
constexpr int kLabelRise = 18;

}  // namespace

void CDrawSnapManager_mac::DrawDetectLine(void* /*context*/, unsigned width, unsigned height) {
  DrawTextPass(
      width, height, [this] { return m_snapLineList.GetSnapLineList(); },
      [&](std::list<CSnapLine> const& lines) {
        for (CSnapLine const& line : lines) {
          const DrawPoint start = StartPoint(line, width, height);
          const DrawRect labelBox =
              GetDrawTextRect({start.x, start.y - kLabelRise}, kSmallCell.width, kSmallCell.height, kLabelCells,
                              SideInPixels(width), SideInPixels(height));
          const DetectArrows arrows = DetectArrowsOf(line);
          DrawMarkedDetectLine(line, arrows.customType, arrows.moveChange, labelBox, SnapPalette::kRed, width, height);
        }
      });
}
