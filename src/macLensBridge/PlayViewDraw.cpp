/*
 * Reduces the play layer's size to unsigned pixel sides and passes it with a mouse event to an
 * overlay manager. A view's size comes from its own getters, a layer's from its frame size.
 */
#include "PlayViewDraw.h"

#include <algorithm>

#include "DrawCoordinates.h"
#include "PlayView.h"

namespace {

// A negative side becomes 0, where a bare cast would wrap -1 to 4294967295.
unsigned Side(int pixels) { return static_cast<unsigned>(std::max(0, pixels)); }

}  // namespace

OverlaySize PlayLayerOverlaySize(const PlayView& view) {
  return OverlaySize{Side(view.playLayerWidth()), Side(view.playLayerHeight())};
}

OverlaySize EngineThreadOverlaySize(const PlayLayer& layer) {
  const appkit::Size size = layer.frameSize();
  return OverlaySize{Side(DrawCoordinates::TruncateToInt(size.width)),
                     Side(DrawCoordinates::TruncateToInt(size.height))};
}

void ForwardOverlayMouse(const PlayView& view, CDrawManager* manager, OverlayMouseOperation operation,
                         DrawPoint const& point) {
  if (manager != nullptr) {
    const OverlaySize size = PlayLayerOverlaySize(view);
    (manager->*operation)(point, size.width, size.height);
  }
}
