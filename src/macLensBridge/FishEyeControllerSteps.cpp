// The fisheye branches of the instance's own operations: play, stop, the layout pass of a size
// change, the window count, shutdown and the sub-window events of the boxes and labels.

#include <algorithm>

#include "FishEyeController.h"
#include "InstanceLimits.h"
#include "LensBridge.h"
#include "PlayView.h"

namespace {

// The sub-window events of the fisheye views' boxes and labels.
using enum PlayView::SubWndEventType;

// Pairs one event type with the call that answers it. The answer is a plain function pointer, so
// the lambdas in the table must stay without captures; what they need comes in as the controller
// and the window number.
struct FishSubWndAnswer {
  unsigned type;
  void (*answer)(CFishEyeController& fishEye, unsigned window);
};

// ShowOnFishBoxById is the one answer here that uses the window number; the other rows ignore it.
// A new event needs just a row, since OnSubWndEvent finds its answer by scanning this table.
constexpr FishSubWndAnswer kFishSubWndAnswers[] = {
    {kSubWndHideAllBoxes, [](CFishEyeController& fishEye, unsigned) { fishEye.HideAllFishBox(); }},
    {kSubWndShowAllBoxes, [](CFishEyeController& fishEye, unsigned) { fishEye.ShowAllFishBox(); }},
    {kSubWndShowAssignedBoxes, [](CFishEyeController& fishEye, unsigned) { fishEye.ShowAssignFishBox(); }},
    {kSubWndShowBoxById, [](CFishEyeController& fishEye, unsigned window) { fishEye.ShowOnFishBoxById(window); }},
    {kSubWndShowCurrentLabel, [](CFishEyeController& fishEye, unsigned) { fishEye.ShowCurrentWndID(); }},
    {kSubWndShowCurrentBox, [](CFishEyeController& fishEye, unsigned) { fishEye.ShowCurrentFishBox(); }},
    {kSubWndShowAllLabels, [](CFishEyeController& fishEye, unsigned) { fishEye.ShowAllFishWndID(); }},
    {kSubWndRememberBoxOrigin,
     [](CFishEyeController& fishEye, unsigned) { fishEye.SetCurrentFishEyeBoxOriginPoint(); }},
};

}  // namespace

// Returns whether the fisheye layout took the play, not whether the play succeeded: an index
// without a view still returns true, with -1 in result. On false, result is left untouched.
bool CFishEyeController::PlayInLayout(int index, const char* url, const char* auth, const char* startTime,
                                      const char* stopTime, int& result) {
  if (m_iCorrectionType != 1) {
    return false;
  }
  // The layout plays whatever the index, once the index is a window's.
  result = m_Bridge.ViewOfWindow(index) != nullptr ? RealPlayByMode(url, auth, startTime, stopTime) : -1;
  return true;
}

// With correction type 0 the answer is false even when something changed here: stopping the window
// noted in m_iFECMainWindIndex only resets that note to -1, and the caller still has to do the
// window's own stop.
bool CFishEyeController::StopInLayout(int index, int& result) {
  if (m_iCorrectionType == 1) {
    result = StopFishEyePlay(index);
    return true;
  }
  if (m_iCorrectionType == 0 && m_Bridge.ViewOfWindow(index) != nullptr && m_iFECMainWindIndex == index) {
    m_iFECMainWindIndex = -1;
  }
  return false;
}

// A negative mainView means there is no main view, and it is tested before the cast because -1
// would turn into a huge unsigned index. The main view stops before the sub play IDs are freed,
// and EndFishEyePlay runs even when there was no main view.
void CFishEyeController::StopLayoutPlay() {
  if (PlayView* main =
          m_FishPlay.mainView >= 0 ? m_Bridge.GetPlayView(static_cast<unsigned>(m_FishPlay.mainView)) : nullptr) {
    main->stop();
    FreeFECSubPlayID(static_cast<int>(m_Bridge.GetPlayViews().size()));
  }
  EndFishEyePlay();
}

bool CFishEyeController::LayOutWindows() {
  if (m_iCorrectionType != 1) {
    return false;
  }
  LayOutFishEyeWindows();
  return true;
}

// The count is capped at kViewCount, so a larger window number type never reports more windows
// than that. On false, count keeps the caller's value.
bool CFishEyeController::LayoutWindowCount(unsigned& count) const {
  if (m_iCorrectionType != 1) {
    return false;
  }
  count = std::min(m_Bridge.GetWindowNumType(), kViewCount);
  return true;
}

void CFishEyeController::StopLabelTimers() { FreeFECTimer(static_cast<int>(m_Bridge.GetPlayViews().size())); }

// Returns false for a type that is not in the table, so the caller can tell that nothing was done.
bool CFishEyeController::OnSubWndEvent(unsigned type, unsigned window) {
  for (const FishSubWndAnswer& entry : kFishSubWndAnswers) {
    if (entry.type == type) {
      entry.answer(*this, window);
      return true;
    }
  }
  return false;
}
