// The cells of the full-screen window where DECODED_FRAMES is built: each cell has a play layer of
// its own, made with the window. While a cell shows a view, the view plays into the cell's layer; the
// view copies its last frame across each way, so that the picture shows at once.

#include "FullScreenWindow.h"
#include "PlayView.h"

appkit::Ref<PlayLayer> FullScreenWindow::makeCellPlayLayer() {
  return appkit::makeRef<PlayLayer>(PlayLayer::kDefaultBackgroundColor);
}

void FullScreenWindow::showViewInCell(std::size_t index, PlayView& view) {
  view.resetPlayLayer(_playLayerArray[index].get(), _playBkLayerArray[index].get());
}

void FullScreenWindow::takeViewFromCell(std::size_t /*index*/, PlayView& view) { view.restorePlayLayer(); }
