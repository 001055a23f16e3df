// When a playing layer draws: at every repaint tick. The per-frame callback does nothing, and a
// draw clears the update mark only when the layer shows no play, so a stopped layer draws once
// (cleared) and then rests.

#include "PlayLayer.h"
#include "PlayViewDraw.h"

void MXDrawFunc(int /*play*/, void* /*context*/, void* /*user*/) {}

void PlayLayer::updateMarkAfterDraw() {
  if (!_isPlaying) {
    _needUpdate.store(false, std::memory_order_relaxed);
  }
}
