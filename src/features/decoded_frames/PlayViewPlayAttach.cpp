// How a view's play is attached and ended where the engine decodes: the engine plays without a
// window and hands each decoded frame to the view's display callback on its own thread; the view
// copies it into its current play layer, which draws it.

#include "MediaLinkDso.h"
#include "PlayView.h"
#include "PlayViewDraw.h"
#include "PluginManager.h"

namespace {

// The engine's display callback, registered per play with the view as `user`.
void DisplayCallBack(int play, char* buffer, int size, int width, int height, int timeStamp, int type, void* user) {
  if (user != nullptr) {
    static_cast<PlayView*>(user)->processDisplayData(play, buffer, size, width, height, timeStamp, type);
  }
}

}  // namespace

appkit::Layer* PlayView::playWindow() const { return nullptr; }

int PlayView::attachPlay(int handle, bool reverse) {
  playID = handle;
  if (curPlayLayer()->startPlay() != 0) {
    MediaLinkEngine().Stop(playID);
    playID = -1;
    return -1;
  }
  // Also on the own layer while a full-screen one is current: the function belongs to the view.
  _playLayer->rigisterDrawFun(DrawFun, this);
  curPlayLayer()->rigisterDrawFun(DrawFun, this);
  if (!reverse) {
    SetRuleInfoParam();
  }
  if (MediaLinkEngine().SetDisplayCallBack(playID, DisplayCallBack, this) != 0) {
    MediaLinkEngine().Stop(playID);
    playID = -1;
    curPlayLayer()->stopPlay();
    return -1;
  }
  playStat = reverse ? kReversePlaying : kPlaying;
  return 0;
}

void PlayView::processDisplayData(int /*play*/, char* buffer, int size, int width, int height, int /*stamp*/,
                                  int /*type*/) {
  CThreadLockGuard guard(_playLock);
  _curPlayLayer->setYUVDataWithBuf(buffer, size, width, height);
}

int PlayView::stop() {
  if (!isPlaying()) {
    return 0;
  }
  if (_isInfullScreenMode) {
    exitFullScreenMode();
  }
  if (_isRecording) {
    stopSave();
  }
  DisableZoom();
  // Before the play lock: the engine's removal waits for a running callback, which takes that lock.
  endEnginePlay();
  // The instance's full screen may still hold the view: its layer stops and gives way to the own one.
  CThreadLockGuard guard(_playLock);
  dropFullScreenLayers();
  return 0;
}
