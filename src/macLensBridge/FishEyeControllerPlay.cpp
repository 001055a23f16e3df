// The plug-in layout's fisheye play: the camera's stream once in the mode's hidden main view, one
// corrected sub play of it per window, PTZ windows aimed at their boxes; and its end, which takes
// down exactly what the play started.

#include <algorithm>
#include <array>

#include "FishEyeController.h"
#include "LensBridge.h"
#include "FishEyeWindow.h"
#include "PlayView.h"
#include "PlayViewFishEye.h"

namespace {

using FishEye::kSubPlayViews;
// How many views, from view 0, learn the main play's handle in each mode.
constexpr std::array<int, FishEyeModes::kModeCount> kMainHandleViews = {2, 2,  2, 2, 4, 5, 5, 5, 9,
                                                                        9, 10, 2, 2, 5, 9, 3, 3, 8};

// The window's sub play in a mode: the overview or single view, a PTZ window, or none.
enum class SubPlayKind { None, Overview, Ptz };

// The overview test wins over the PTZ table. `view` indexes ptzIds without a check, so callers
// must keep it within the table.
SubPlayKind SubPlayOf(const FishEyeWindowMode& mode, int view) {
  if (view == mode.overviewView) {
    return SubPlayKind::Overview;
  }
  return mode.ptzIds[static_cast<std::size_t>(view)] > 0 ? SubPlayKind::Ptz : SubPlayKind::None;
}

}  // namespace

void CFishEyeController::SetFishCyclepParam(_MX_FISHEYEPARAM& param) const {
  // Without a valid region `param` is left untouched. With one, the flags are assigned rather than
  // added, so this must run before other flags are set.
  if (m_bFishCycleValid) {
    param.uValidFlags = MX_FISHEYE_CYCLE_VALID;
    param.stCycleParam = m_stFishCycleParam;
  }
}

// Starts the main play, then a sub play of its handle for each window with a role. Any failure
// takes down what was started and returns -1, so a play is either complete or gone.
int CFishEyeController::RealPlayByMode(const char* url, const char* auth, const char* startTime, const char* stopTime) {
  _MX_FISHEYEPARAM param{};
  SetFishCyclepParam(param);
  const FishEyeWindowMode* mode = FishEyeModes::Find(m_iFECWndMode);
  PlayView* main = FishMainView();
  if (main == nullptr || mode == nullptr) {
    return -1;
  }
  if (main->fishEye()->FishEyeMainPlay(url, auth, startTime, stopTime) == -1) {
    return -1;
  }
  const unsigned streamType = main->GetPlayStreamType();
  const int handle = main->GetPlayID();
  // Recorded before the first sub play starts, because the clean-up on failure works from this
  // record.
  m_FishPlay = {m_iFECMainWindIndex, handle, {}};
  for (int index = 0; index < mode->windowCount && index < kSubPlayViews; ++index) {
    const SubPlayKind kind = SubPlayOf(*mode, index);
    PlayView* view = m_Bridge.GetPlayView(static_cast<unsigned>(index));
    if (kind == SubPlayKind::None || view == nullptr) {
      continue;
    }
    // `param` is shared by all passes of the loop. Starting afresh here keeps the position and
    // zoom of an earlier PTZ window out of the overview.
    if (kind == SubPlayKind::Overview && mode->windowCount > 1) {
      param = {};
      SetFishCyclepParam(param);
    }
    if (kind == SubPlayKind::Ptz) {
      const int id = view->fishEye()->GetFishEyeWndID();
      if (id >= 1) {
        const _FishBoxPos position = GetFishBoxPosById(id);
        const float zoom = GetFishBoxZoomById(id);
        param.stPTZParam = {position.x, position.y};
        if (zoom != FishEyeModes::kNoZoom) {
          param.fZoom = zoom;
          param.uValidFlags = MX_FISHEYE_ZOOM_VALID | MX_FISHEYE_PTZ_VALID;
        } else {
          // fZoom may still hold the zoom of the previous window, so its flag must be left out for
          // a box without one.
          param.uValidFlags = MX_FISHEYE_PTZ_VALID;
        }
      }
    }
    const int correction = kind == SubPlayKind::Ptz ? FishEyeModes::kPtzCorrection : mode->overviewCorrection;
    view->SetPlayStreamType(streamType);
    if (view->fishEye()->FishEyeSubPlay(handle, &param, m_iPlaceType, correction) == -1) {
      // FreeFECSubPlayID ends the sub plays recorded so far, and EndFishEyePlay comes last because
      // it empties that record.
      FreeFECSubPlayID(kSubPlayViews);
      main->stop();
      EndFishEyePlay();
      return -1;
    }
    m_FishPlay.subViews.push_back(index);
  }
  // Set only when every sub play runs: the steering methods refuse to work while this is negative.
  m_iFishMainPlayID = handle;
  // The table is indexed by mode: mode 4 gives the handle to views 0 to 3, mode 10 to views 0 to
  // 9.
  SetWndMainPlayID(kMainHandleViews[m_iFECWndMode], handle);
  return 0;
}

void CFishEyeController::FreeFECSubPlayID(int count) {
  std::vector<int>& subViews = m_FishPlay.subViews;
  for (auto it = subViews.begin(); it != subViews.end();) {
    PlayView* view = m_Bridge.GetPlayView(static_cast<unsigned>(*it));
    // Entries at or above `count`, the main view and views that no longer exist stay in the
    // record; erase returns the next entry, so only this branch advances the iterator itself.
    if (*it >= count || *it == m_FishPlay.mainView || view == nullptr) {
      ++it;
      continue;
    }
    view->fishEye()->DrawFishEyeWndID(false);
    view->fishEye()->StopFECSubPlay();
    it = subViews.erase(it);
  }
}

int CFishEyeController::StopFishEyePlay(int index) {
  PlayView* target = m_Bridge.ViewOfWindow(index);
  if (target == nullptr) {
    return -1;
  }
  if (m_iFECMainWindIndex == -1) {
    return 0;
  }
  HideAllFishBox();
  // The recorded main view is preferred because ApplyFishEyeMode may have changed
  // m_iFECMainWindIndex since the play began.
  const int recordedMain = m_FishPlay.mainView >= 0 ? m_FishPlay.mainView : m_iFECMainWindIndex;
  PlayView* main = m_Bridge.GetPlayView(static_cast<unsigned>(recordedMain));
  const int result = main != nullptr ? main->stop() : 0;
  FreeFECSubPlayID(kSubPlayViews);
  // Plays that this fisheye play did not start end with their ordinary stop.
  for (int view = 0; view < kSubPlayViews; ++view) {
    if (PlayView* other = m_Bridge.GetPlayView(static_cast<unsigned>(view)); other != nullptr && other->isPlaying()) {
      other->stop();
    }
  }
  // The current main view can lie beyond the views of the loop above, or differ from the recorded
  // one, so it is stopped separately.
  if (PlayView* current = FishMainView(); current != nullptr && current->isPlaying()) {
    current->stop();
  }
  EndFishEyePlay();
  target->fishEye()->SetAllowFishEyeBoxList(false);
  target->fishEye()->ShowFishEyeBoxList(false);
  target->fishEye()->ShowFishEyeWndID(false);
  return result;
}

// Returns the state to no play. The timers stop first, and then every view, not just those the
// mode told, gets the handle -1.
void CFishEyeController::EndFishEyePlay() {
  StopFishTimers();
  m_FishPlay = {};
  m_iFishMainPlayID = -1;
  SetWndMainPlayID(static_cast<int>(m_Bridge.GetPlayViews().size()), -1);
}

void CFishEyeController::StopFishTimers() {
  // Goes through all views because the master or the marked window may belong to a mode that has
  // since been replaced.
  for (const appkit::Ref<PlayView>& view : m_Bridge.GetPlayViews()) {
    view->fishEye()->StopTestScan();
    view->fishEye()->StopCruise();
    view->fishEye()->SetFECScanMark(false);
    view->fishEye()->SetFECCruiseMark(false);
  }
}
