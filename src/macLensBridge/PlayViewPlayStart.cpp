// The start and end of a view's play where the engine draws the pictures itself: the view hands its
// current play layer to the engine as the play's window, and the engine's per-frame callback marks
// it for a redraw.

#include <mutex>

#include "MediaLinkDso.h"
#include "PlayView.h"
#include "PlayViewDraw.h"
#include "PlayViewPlayCall.h"
#include "PluginManager.h"

int PlayView::playWithURL(const char* url, const char* auth, unsigned protocolType, const char* startTime,
                          const char* stopTime, int playSrcGroupIndex) {
  if (!preparePlay(url)) {
    return -1;
  }
  const MX_COMPRESSION_INFO_V30* compression =
      streamType == 1 && CheckCovertPlayBack(url) == 1 ? &m_stCmpRessionInfo : nullptr;
  const int handle = PlayViewEnginePlay(url, auth, protocolType, static_cast<appkit::Layer*>(curPlayLayer()),
                                        startTime, stopTime, compression, playSrcGroupIndex);
  if (handle < 0) {
    return RefusedPlay(handle);
  }
  return attachPlay(handle, false);
}

int PlayView::ReversePlay(const char* url, const char* auth, unsigned protocolType, const char* startTime,
                          const char* stopTime) {
  if (!preparePlay(url)) {
    return -1;
  }
  const int handle = MediaLinkEngine().ReversePlay(url, auth, protocolType, static_cast<appkit::Layer*>(curPlayLayer()),
                                                   startTime, stopTime);
  if (handle < 0) {
    return RefusedPlay(handle);
  }
  return attachPlay(handle, true);
}

int PlayView::attachPlay(int handle, bool reverse) {
  playID = handle;
  if (curPlayLayer()->startPlay() == -1) {
    MediaLinkEngine().Stop(playID);
    playID = -1;
    return -1;
  }
  curPlayLayer()->rigisterDrawFun(DrawFun, this);
  if (reverse) {
    SetRuleInfoParam();
    MediaLinkEngine().RigisterDrawFun(playID, MXDrawFunc, this);
  } else {
    MediaLinkEngine().RigisterDrawFun(playID, MXDrawFunc, this);
    SetRuleInfoParam();
  }
  playStat = reverse ? kReversePlaying : kPlaying;
  return 0;
}

int PlayView::stop() {
  if (!isPlaying()) {
    return 0;
  }
  if (_isRecording) {
    stopSave();
  }
  // While the play still runs, so that electronic zoom gives it back its whole picture.
  DisableZoom();
  std::lock_guard<std::mutex> guard(_playLock);
  MediaLinkEngine().SetDisplayCallBack(playID, nullptr, nullptr);
  MediaLinkEngine().Stop(playID);
  _playLayer->stopPlay();
  playStat = kStopped;
  playID = -1;
  return 0;
}
