// Replaced in the editions with DECODED_FRAMES by
// src/features/decoded_frames/PlayViewPlayAttach.cpp.
// How a view's play is attached and ended where the engine draws the pictures itself: the view
// hands its current play layer to the engine as the play's window, and the engine's per-frame
// callback marks it for a redraw.

#include "MediaLinkDso.h"
#include "PlayView.h"
#include "PlayViewDraw.h"
#include "PluginManager.h"

appkit::Layer* PlayView::playWindow() const { return curPlayLayer(); }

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
  if (EditionConfig::kStopLeavesFullScreen) {
    exitFullScreenMode();
  }
  if (_isRecording) {
    stopSave();
  }
  // While the play still runs, so that electronic zoom gives it back its whole picture.
  DisableZoom();
  // Without the play lock: the engine's stop waits for a running callback, which takes that lock.
  endEnginePlay();
  return 0;
}
