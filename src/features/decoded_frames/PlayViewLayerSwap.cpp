// A view lent a cell of the full-screen window where DECODED_FRAMES is built: the cell's own play
// layer becomes the view's current one, into which the engine's frames go, and the view's last frame is
// copied into it so that it shows at once; taking back copies the full-screen layer's last frame
// into the own layer. The own layer keeps playing, and keeps its frame, while it is not current.
// The view's overlay function and zoom state go with it to the layer that is current for it.
// The play lock is taken before either layer's render lock.

#include "PlayView.h"

int PlayView::resetPlayLayer(PlayLayer* playLayer, appkit::Layer* cell) {
  if (curPlayLayer() != _playLayer.get() || playLayer == nullptr || cell == nullptr) {
    return -1;
  }
  CThreadLockGuard lock(_playLock);
  if (isPlaying()) {
    playLayer->startPlay();
    playLayer->copyCurrentYUVData(_playLayer.get());
  }
  _curPlayLayer = appkit::Ref<PlayLayer>(playLayer);
  _curBackgroundLayer = appkit::Ref<appkit::Layer>(cell);
  playLayer->takeViewOverlay(*_playLayer);
  playLayer->setBackgroundColor(_playLayer->backgroundColor());
  cell->setBackgroundColor(_backgroundLayer->backgroundColor());
  cell->setBorderColor(_backgroundLayer->borderColor());
  return 0;
}

void PlayView::restorePlayLayer() {
  {
    CThreadLockGuard lock(_playLock);
    if (_curPlayLayer != _playLayer && isPlaying()) {
      // -1 when it plays already, which is what is wanted.
      _playLayer->startPlay();
      _playLayer->copyCurrentYUVData(_curPlayLayer.get());
    }
    dropFullScreenLayers();
  }
  applyPageCell();
}

void PlayView::dropFullScreenLayers() {
  if (_curPlayLayer == _playLayer) {
    return;
  }
  _curPlayLayer->stopPlay();
  // The full-screen window lives on: its layer must not keep the view's function or pointer.
  _playLayer->takeZoom(*_curPlayLayer);
  _curPlayLayer->forgetViewOverlay();
  _curPlayLayer = _playLayer;
  _curBackgroundLayer = _backgroundLayer;
}
