// Replaced in the editions with DECODED_FRAMES by
// src/features/decoded_frames/FullScreenWindowCells.cpp.
// The cells of the full-screen window where the engine draws into the views' own play layers: a
// cell has no play layer of its own; while it shows a view it holds the view's, and gives it back.

#include "FullScreenWindow.h"
#include "PlayView.h"

appkit::Ref<PlayLayer> FullScreenWindow::makeCellPlayLayer() { return {}; }

void FullScreenWindow::showViewInCell(std::size_t index, PlayView& view) {
  appkit::Layer* cell = _playBkLayerArray[index].get();
  _playLayerArray[index] = appkit::Ref<PlayLayer>(view.curPlayLayer());
  cell->addSublayer(_playLayerArray[index].get());
  view.resetPlayLayer(_playLayerArray[index].get(), cell);
}

void FullScreenWindow::takeViewFromCell(std::size_t index, PlayView& view) {
  if (_playLayerArray[index]) {
    _playLayerArray[index]->removeFromSuperlayer();
    _playLayerArray[index].reset();
  }
  view.restorePlayLayer();
}
