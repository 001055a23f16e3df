// Where a text overlay's box may stand: snapped to the grid, aligned, and with the check kept
// inside the base resolution.

#include <algorithm>
#include <climits>

#include "OSDOverlay.h"

namespace {

// Truncated toward zero to a multiple of the grid: -20 gives -16, -5 gives 0, 37 gives 32.
int Snapped(int value) { return value / COSDOverlay::kGridUnits * COSDOverlay::kGridUnits; }

// A coordinate more than a grid step below 0 never fits.
constexpr int kLowestFitting = 1 - COSDOverlay::kGridUnits;

}  // namespace

int COSDOverlay::SetOSDPos(_OverlayPos const& pos, bool check) {
  const int snappedY = Snapped(pos.y);
  const bool yFits =
      pos.y >= kLowestFitting && static_cast<long long>(snappedY) + kTextHeightUnits <= m_BaseResolution.height;
  const int alignedY = check && !yFits ? m_OSDPos.y : snappedY;
  switch (m_AlignType) {
    case ALIGN_RIGHT: {
      // A text too long for the base width starts at its left edge.
      const long long x = static_cast<long long>(m_BaseResolution.width) - TextWidthUnits();
      m_OSDPos = {static_cast<int>(std::clamp<long long>(x, 0, INT_MAX)), alignedY};
      return 0;
    }
    case ALIGN_LEFT:
      m_OSDPos = {0, alignedY};
      return 0;
    case ALIGN_CUSTOM: {
      const int snappedX = Snapped(pos.x);
      const bool xFits = pos.x >= kLowestFitting && static_cast<long long>(snappedX) < m_BaseResolution.width;
      if (check && !xFits && !yFits) {
        return -1;
      }
      m_OSDPos = {check && !xFits ? m_OSDPos.x : snappedX, alignedY};
      return 0;
    }
    default:
      return 0;
  }
}
