// Replaced in the editions with DECODED_FRAMES by
// src/features/decoded_frames/PlayViewLayerSwap.cpp.
// A view lent a cell of the full-screen window where the engine draws into the view's own play
// layer: the window moved that layer into its cell, and the view takes the cell as its current
// one; taking back puts the layer into the own cell again.

#include "PlayView.h"

int PlayView::resetPlayLayer(PlayLayer* /*playLayer*/, appkit::Layer* cell) {
  if (curPlayLayer() != _playLayer.get() || cell == nullptr) {
    return -1;
  }
  CThreadLockGuard lock(_playLock);
  _curBackgroundLayer = appkit::Ref<appkit::Layer>(cell);
  cell->setBackgroundColor(_backgroundLayer->backgroundColor());
  cell->setBorderColor(_backgroundLayer->borderColor());
  return 0;
}

void PlayView::restorePlayLayer() {
  CThreadLockGuard lock(_playLock);
  _curBackgroundLayer = _backgroundLayer;
  _backgroundLayer->addSublayer(_curPlayLayer.get());
  applyPageCell();
}
