// The plug-in layout of a fisheye camera (correction type 1): the fisheye window modes place their
// windows, give the views their roles and set the master slots and the main view.

#include "DrawCoordinates.h"
#include "FishEyeWindow.h"
#include "FishEyeController.h"
#include "InstanceLimits.h"
#include "LensBridge.h"
#include "PlayView.h"
#include "PlayViewFishEye.h"
#include "WindowArrangement.h"

namespace {

using FishEye::kPluginLayout;

}  // namespace

// Makes `mode` the current one: timers, window count, frames, roles and selection. Null means that
// the layout was not changed, either because another correction type is active or because the mode
// is unknown; the callers then stop at once.
const FishEyeWindowMode* CFishEyeController::ApplyFishEyeMode(unsigned mode) {
  if (m_iCorrectionType != kPluginLayout) {
    return nullptr;
  }
  // This must come before SetWindowNumType, since the count has to be that of the outgoing layout.
  // Going from nine windows to one, all nine timers are reset rather than just the first.
  FreeFECTimer(static_cast<int>(m_Bridge.GetWindowNumType()));
  const FishEyeWindowMode* table = FishEyeModes::Find(mode);
  if (table == nullptr) {
    return nullptr;
  }
  m_Bridge.SetWndModeType(0);
  // The window count and m_iFECWndMode must both be set before ResetFishSubWindowPos, because
  // GetFishSubWindowPos computes every frame from the two.
  m_Bridge.SetWindowNumType(static_cast<unsigned>(table->windowCount));
  m_iFECWndMode = mode;
  ResetFishSubWindowPos(true, 0, true);
  m_Bridge.PointerLayoutChanged();
  return table;
}

// Scan and cruise never outlive the layout they ran in.
void CFishEyeController::ArrangeFECWindow(int mode, const char* boxList) {
  if (ApplyFishEyeMode(static_cast<unsigned>(mode)) == nullptr) {
    return;
  }
  StopFishTimers();
  // The boxes go to the master view, and its slot is filled while ApplyFishEyeMode assigns the
  // roles, so boxes can only be set after that call.
  if (SetFishBoxListByXml(boxList) != 0) {
    SetFishBoxListByMode(mode);
  }
}

// The boxes that the page, the user or the camera placed stay; the cells move with the area.
void CFishEyeController::LayOutFishEyeWindows() {
  // Applies the current mode again, which also selects window 0. Unlike ArrangeFECWindow it does
  // not call StopFishTimers, and it fills in default boxes only when the master view has none.
  if (ApplyFishEyeMode(m_iFECWndMode) == nullptr) {
    return;
  }
  const PlayView* master = FishMasterView();
  if (master != nullptr && !master->fishEye()->HasFishEyeBoxes()) {
    SetFishBoxListByMode(static_cast<int>(m_iFECWndMode));
  }
}

void CFishEyeController::ResetFishSubWindowPos(bool select, int selectIndex, bool setRoles) {
  const FishEyeWindowMode* mode = FishEyeModes::Find(m_iFECWndMode);
  if (mode == nullptr) {
    return;
  }
  // A mode that places its main view needs one frame more than it has windows. With four windows,
  // positions 0 to 3 are the windows and position 4 is the main view.
  const int placed = mode->windowCount + (mode->placesMainView ? 1 : 0);
  for (int position = 0; position < placed; ++position) {
    if (PlayView* view = m_Bridge.GetPlayView(static_cast<unsigned>(position))) {
      int x = 0;
      int y = 0;
      int width = 0;
      int height = 0;
      GetFishSubWindowPos(position, &x, &y, &width, &height);
      view->setPageFrame(appkit::makeRect(x, y, width, height));
    }
  }
  // Without roles only the frames move. The selection is skipped too, even when `select` is true.
  if (!setRoles) {
    return;
  }
  AssignFishEyeRoles(*mode);
  if (select) {
    m_Bridge.WindowSelected(static_cast<unsigned>(selectIndex));
  }
}

void CFishEyeController::AssignFishEyeRoles(const FishEyeWindowMode& mode) {
  // All slots are emptied first so that no master of the previous mode survives; a mode with a
  // negative masterSlot then has none.
  m_iFECMasterIndex.fill(-1);
  if (mode.masterSlot >= 0) {
    m_iFECMasterIndex[static_cast<std::size_t>(mode.masterSlot)] = mode.overviewView;
  }
  m_iFECMainWindIndex = mode.mainView;
  const _FEC_COLOR noColour{};
  for (unsigned index = 0; index < m_Bridge.GetPlayViews().size(); ++index) {
    PlayView& view = *m_Bridge.GetPlayViews()[index];
    view.fishEye()->SetFECPlaceType(m_iPlaceType);
    view.fishEye()->SetFECArrangeMode(static_cast<int>(m_iFECWndMode));
    // With a windowCount of 4, views 0 to 3 are shown and all later ones hidden, including a main
    // view placed at position 4.
    const bool shown = index < static_cast<unsigned>(mode.windowCount);
    const int ptzId = index < mode.ptzIds.size() ? mode.ptzIds[index] : 0;
    // The overview test comes first, so the overview keeps that role whatever its entry in ptzIds.
    // A shown view that is neither the overview nor a PTZ window matches no branch and keeps its
    // earlier type, ID and labels.
    if (shown && static_cast<int>(index) == mode.overviewView) {
      view.fishEye()->SetFishEyeWndType(static_cast<unsigned>(mode.overviewType));
      view.fishEye()->SetFishEyeWndID(-1);
      view.fishEye()->SetAllowFishEyeBoxList(mode.overviewBoxes);
      view.fishEye()->ShowFishEyeBoxList(mode.overviewBoxes);
      view.fishEye()->ShowFishEyeWndID(false);
    } else if (shown && ptzId > 0) {
      view.fishEye()->SetFishEyeWndType(0);
      view.fishEye()->SetFishEyeWndID(ptzId);
      view.fishEye()->SetAllowFishEyeBoxList(false);
      view.fishEye()->ShowFishEyeBoxList(false);
      view.fishEye()->ShowFishEyeWndID(mode.labels);
      if (mode.colours) {
        view.fishEye()->SetFishPtzColor(&m_stFECColor[index]);
      }
    } else if (!shown) {
      // The cast turns -1 into the largest unsigned value, which differs from the types that the
      // checks elsewhere compare with.
      view.fishEye()->SetFishEyeWndType(static_cast<unsigned>(-1));
      view.fishEye()->SetFishEyeWndID(-1);
      view.fishEye()->SetAllowFishEyeBoxList(false);
      view.fishEye()->ShowFishEyeBoxList(false);
      view.fishEye()->ShowFishEyeWndID(false);
      view.fishEye()->SetFishPtzColor(&noColour);
    }
    view.setPageHidden(!shown);
  }
}

void CFishEyeController::GetFishSubWindowPos(int position, int* x, int* y, int* width, int* height) const {
  // Without a plug-in layer the area is an empty rectangle, so the frame is computed from a width
  // and height of 0.
  const appkit::Rect area = m_Bridge.GetPluginLayer() ? m_Bridge.GetPluginLayer()->frame() : appkit::Rect{};
  const WindowFrame frame = WindowArrangement::FishSubWindowFrame(
      DrawCoordinates::TruncateToInt(area.width()), DrawCoordinates::TruncateToInt(area.height()),
      static_cast<int>(m_Bridge.GetWindowNumType()), static_cast<int>(m_iFECWndMode), position);
  *x = frame.x;
  *y = frame.y;
  *width = frame.width;
  *height = frame.height;
}

void CFishEyeController::FreeFECTimer(int count) {
  // The loop ends at kViewCount even if `count` is larger, and a count of 0 or less does nothing.
  for (int index = 0; index < count && static_cast<unsigned>(index) < kViewCount; ++index) {
    if (PlayView* view = m_Bridge.GetPlayView(static_cast<unsigned>(index))) {
      view->fishEye()->ResetFECTimer();
    }
  }
}
