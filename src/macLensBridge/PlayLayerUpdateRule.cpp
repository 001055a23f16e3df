// Replaced in the recorder edition by editions/recorder/PlayLayerUpdateRule.cpp.
// When a playing layer draws: once for each new picture. The engine's per-frame callback sets the
// update mark of the view's current play layer, and every draw clears it.

#include "PlayLayer.h"
#include "PlayView.h"
#include "PlayViewDraw.h"

void MXDrawFunc(int /*play*/, void* /*context*/, void* user) {
  if (user != nullptr) {
    static_cast<PlayView*>(user)->lockedPlayLayer()->refreshPlay();
  }
}

void PlayLayer::updateMarkAfterDraw() { _needUpdate.store(false, std::memory_order_relaxed); }
