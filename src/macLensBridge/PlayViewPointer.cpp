// What the view does with the pointer in every edition: the draw point of an event, entering and
// leaving the view, the wheel, and the double click with its zero-channel, maximise and full-screen
// rules.

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Cursor.h"
#include "DrawCoordinates.h"
#include "PlayView.h"
#include "PluginDelegate.h"
#include "PluginManager.h"

namespace {

// A coordinate of the play layer in per mille of its side, in integer arithmetic; 0 for a side of 0.
int PerMille(int coordinate, int side) {
  if (side == 0) {
    return 0;
  }
  const std::int64_t value = static_cast<std::int64_t>(coordinate) * 1000 / side;
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

DrawPoint PlayView::convertToDrawPoint(appkit::Point point) const {
  const float x = static_cast<float>(point.x) - static_cast<float>(playLayerX());
  const float y =
      static_cast<float>(playLayerY()) + static_cast<float>(playLayerHeight()) - static_cast<float>(point.y);
  return DrawPoint{DrawCoordinates::TruncateToInt(x), DrawCoordinates::TruncateToInt(y)};
}

void PlayView::mouseEntered(appkit::Point /*point*/) { appkit::Cursor::arrowCursor().set(); }

void PlayView::mouseExited(appkit::Point /*point*/) { appkit::Cursor::arrowCursor().set(); }

void PlayView::mouseWheel(double /*deltaX*/, double /*deltaY*/, double /*deltaZ*/) {}

// Maximising while the instance is shown full screen, else full screen of the view alone in the
// modes that allow it; the click reaches the region editor only when neither applies.
void PlayView::leftDoubleClick(DrawPoint point) {
  if (m_bZeroChanPlaying) {
    zeroChanDoubleClick(point);
    return;
  }
  if (CPluginManager::GetInstance()->GetFullScreenMode() != 0 ||
      (_pluginDelegate && _pluginDelegate->fullScreenDisplay())) {
    maximiseDoubleClick();
    return;
  }
  if (IsNormalOrFisheye(_playModeType) || m_iCanFullScreen == 1) {
    fullScreenDoubleClick();
    return;
  }
  regionDoubleClick();
}

// Successive double clicks on a zero channel enlarge it (the page is told where), show it alone full
// screen while it plays, and bring it back to normal size with the page told again.
void PlayView::zeroChanDoubleClick(DrawPoint point) {
  if (!m_bZeroChanEnlarge) {
    m_bZeroChanEnlarge = true;
    m_ptWndPoint = DrawPoint{PerMille(point.x, playLayerWidth()), PerMille(point.y, playLayerHeight())};
    postNotification(PluginDelegate::kSendZeroChanEnlarge);
  } else if (!_isInfullScreenMode) {
    enterFullScreenMode();
  } else {
    m_bZeroChanEnlarge = false;
    postNotification(PluginDelegate::kSendZeroChanEnlarge);
    exitFullScreenMode();
  }
}
