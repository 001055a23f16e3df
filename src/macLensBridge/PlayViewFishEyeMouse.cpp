// The mouse on fisheye views (play mode 7 with zoom off): a drag steers a PTZ window's sub play,
// moves the box of a PTZ window on the box overview, turns a panorama, or in the page layout moves
// a box on the main picture and reports it to the page; press, drag and release post the sub-window
// events by which the instance shows boxes and window-ID labels. Every drag is computed from the
// state at the press.

#include "FishEyeWindow.h"
#include "MediaLinkDso.h"
#include "PlayView.h"
#include "PlayViewFishEye.h"
#include "PluginDelegate.h"
#include "PluginManager.h"

namespace {

using FishEye::kBoxOverviewType;
using FishEye::kCeilingMount;
using FishEye::kOverview0x400Type;
using FishEye::kOverviewCorrection0Type;
using FishEye::kPageLayout;
using FishEye::kPageMainType;
using FishEye::kPluginLayout;
using FishEye::kPtzWindowType;
using FishEye::kWideScanType;

using enum PlayView::SubWndEventType;

// Turns a pixel point into fractions of the layer: (160, 90) on 640 × 360 gives (0.25, 0.25). The
// casts come before the division, which in integers would give 0. Nothing is clamped, so a point
// outside the layer falls below 0 or above 1. Both sides must be nonzero, as GetFECWndWH
// guarantees.
_MX_PTZPARAM Normalised(DrawPoint point, DrawPoint size) {
  return {static_cast<float>(point.x) / static_cast<float>(size.x),
          static_cast<float>(point.y) / static_cast<float>(size.y)};
}

}  // namespace

// Each listed arrangement mode has one window type that shows the boxes: in mode 4 the box
// overview passes and a PTZ window does not. Mode 1 and other unlisted modes give false. In the
// plug-in layout, press, drag and release all ask this, so their answers must agree for one
// gesture.
bool PlayViewFishEye::FEC_JudgeToShow() const {
  switch (m_iFECWndMode) {
    case 4:
    case 6:
    case 9:
    case 16:
    case 17:
      return m_iFishEyeWndType == kBoxOverviewType;
    case 5:
    case 8:
      return m_iFishEyeWndType == kOverviewCorrection0Type;
    case 13:
    case 14:
      return m_iFishEyeWndType == kOverview0x400Type;
    default:
      return false;
  }
}

// Each event is a message of its own, posted in list order, so the order in the callers' lists is
// the order of posting.
void PlayViewFishEye::PostFishEvents(std::initializer_list<int> events) {
  for (int event : events) {
    m_View.PostMessage(nullptr, PlayView::kSubWindowEvent, event, 0);
  }
}

void PlayViewFishEye::postBoxSelectionEvents() {
  if (m_View.selected()) {
    PostFishEvents({kSubWndShowAssignedBoxes, kSubWndShowAllBoxes, kSubWndShowAllLabels});
  } else {
    PostFishEvents({kSubWndShowCurrentLabel, kSubWndShowCurrentBox, kSubWndShowAllBoxes});
  }
}

bool PlayViewFishEye::TurnsPanorama() const {
  // The overview turns only in mode 1, for which FEC_JudgeToShow is false, so one drag cannot both
  // turn the picture and move a box.
  return m_iFishEyeWndType == kWideScanType ||
         (m_iFishEyeWndType == kBoxOverviewType && m_emPlaceType != kCeilingMount && m_iFECWndMode == 1);
}

// Records the state from which the later drags are computed: the box hit, the PTZ position or the
// scan angle, depending on layout and role. GetFECWndWH supplies the size for the hit tests.
void PlayViewFishEye::FEC_MouseDown() {
  if (m_View.pluginPointer() == nullptr || !m_View.isPlaying()) {
    return;
  }
  const DrawPoint size = GetFECWndWH();
  if (m_iExpandMode == kPageLayout) {
    if (m_bSetFishEyeBoxList) {
      postBoxSelectionEvents();
      m_bInBoxArea =
          m_View.drawOSDMgr() && m_View.drawOSDMgr()->FishEyeMouseDown(m_PrePoint, static_cast<unsigned>(size.x),
                                                                       static_cast<unsigned>(size.y)) != 0;
    } else if (m_View.selected() && m_iFishEyeWndType == kPtzWindowType) {
      if (m_bShowFIshWndID) {
        PostFishEvents({kSubWndShowCurrentLabel});
      }
      PostFishEvents({kSubWndShowCurrentBox, kSubWndShowAllBoxes, kSubWndRememberBoxOrigin});
    }
    return;
  }
  if (m_iExpandMode != kPluginLayout) {
    return;
  }
  // Forgets the sub play of the previous press; if this press misses every box, the next drag must
  // not move the old one.
  m_iInSubPlayID = -1;
  _MX_FISHEYEPARAM param{};
  if (FEC_JudgeToShow()) {
    PostFishEvents({kSubWndShowAllBoxes});
    m_stFishDrawPos.stMouseDownPos = m_PrePoint;
    const _MX_PTZPARAM at = Normalised(m_PrePoint, size);
    m_iInSubPlayID = FEC_IsInFishDraw(at.fPTZPositionX, at.fPTZPositionY);
    m_bInBoxArea = m_iInSubPlayID >= 0;
    if (m_bInBoxArea && GetFECParam(m_iInSubPlayID, &param) == 0) {
      // The overview drag starts from this position, so every step is measured from the press and
      // rounding does not add up from one mouse event to the next.
      m_stFishDrawPos.stOrigFps = {param.stPTZParam.fPTZPositionX, param.stPTZParam.fPTZPositionY};
    }
  } else if (m_iFishEyeWndType == kPtzWindowType && m_View.selected()) {
    if (GetFECParam(m_View.GetPlayID(), &param) == 0) {
      // Passed unchanged to FEC_PTZ2WindowEx on each drag, together with the press point and the
      // current point.
      m_stPrePTZPos = param.stPTZParam;
    }
    if (m_bShowFIshWndID) {
      PostFishEvents({kSubWndShowAllBoxes});
    }
  } else if (m_View.selected() &&
             (m_iFishEyeWndType == kWideScanType || (m_emPlaceType != kCeilingMount && m_iFECWndMode == 1))) {
    if (GetFECParam(m_View.GetPlayID(), &param) == 0) {
      m_fFECWideScanOffset = param.fWideScanAngle;
    }
  }
}

void PlayViewFishEye::FEC_MouseMove(const DrawPoint* point) {
  if (m_View.pluginPointer() == nullptr || point == nullptr) {
    return;
  }
  // Set before the layout is looked at, so a drag that changes nothing still counts as movement in
  // FEC_MouseUp.
  m_bMoved = true;
  const DrawPoint size = GetFECWndWH();
  if (m_iExpandMode == kPluginLayout) {
    pluginLayoutDrag(*point, size);
  } else if (m_iExpandMode == kPageLayout) {
    pageLayoutDrag(*point, size);
  }
}

void PlayViewFishEye::pluginLayoutDrag(DrawPoint point, DrawPoint size) {
  float x = 0;
  float y = 0;
  if (m_View.selected() && m_iFishEyeWndType == kPtzWindowType) {
    // The view's own play is both the sub play and the window here; dragging on the overview below
    // passes the hit sub play with this view's play as the window.
    if (MediaLinkEngine().FEC_PTZ2WindowEx(m_iFECMainPlayID, m_View.GetPlayID(), m_View.GetPlayID(), m_stPrePTZPos,
                                           Normalised(m_PrePoint, size), Normalised(point, size), &x, &y) != 0) {
      return;
    }
    const _MX_FISHEYEPARAM param = FishPositionParam(x, y);
    // The move is reported only after the engine has accepted it, so the box on the master view
    // does not run ahead of the picture.
    if (UpDateFECParam(m_View.GetPlayID(), &param) == 0) {
      m_Report({.kind = FishEyeViewReport::Kind::kCurrentBoxMoved, .position = {x, y}});
    }
  } else if (m_View.selected() && TurnsPanorama()) {
    UpDateWideScanOffset(&point, size.x);
  } else if (FEC_JudgeToShow() && m_bInBoxArea && m_iInSubPlayID >= 0) {
    if (m_iFishEyeWndType == kBoxOverviewType) {
      const _FishBoxPos& origin = m_stFishDrawPos.stOrigFps;
      if (MediaLinkEngine().FEC_PTZ2WindowEx(m_iFECMainPlayID, m_iInSubPlayID, m_View.GetPlayID(), {origin.x, origin.y},
                                             Normalised(m_PrePoint, size), Normalised(point, size), &x, &y) == 0) {
        const _MX_FISHEYEPARAM param = FishPositionParam(x, y);
        UpDateFECParam(m_iInSubPlayID, &param);
      }
    } else {
      const DrawPoint& down = m_stFishDrawPos.stMouseDownPos;
      // These overviews add the drag as a fraction of the layer: from x = 100 to 164 on a width of
      // 640 is 0.1, so a box that started at 0.4 goes to 0.5.
      m_stFishDrawPos.stNowFps = {static_cast<float>(point.x - down.x) / static_cast<float>(size.x),
                                  static_cast<float>(point.y - down.y) / static_cast<float>(size.y)};
      _MX_FISHEYEPARAM param{};
      // The current parameters are read first and only the PTZ part is replaced; the flag is or-ed
      // in, so the other parts stay marked as they were.
      if (GetFECParam(m_iInSubPlayID, &param) == 0) {
        param.uValidFlags |= MX_FISHEYE_PTZ_VALID;
        param.stPTZParam = {m_stFishDrawPos.stOrigFps.x + m_stFishDrawPos.stNowFps.x,
                            m_stFishDrawPos.stOrigFps.y + m_stFishDrawPos.stNowFps.y};
        UpDateFECParam(m_iInSubPlayID, &param);
      }
    }
  }
}

void PlayViewFishEye::pageLayoutDrag(DrawPoint point, DrawPoint size) {
  const _MX_PTZPARAM press = Normalised(m_PrePoint, size);
  // The first pair of coordinates holds the press; the second is filled below with the current
  // point of a PTZ window or the new position of a box.
  _FishPtzInof report{0, press.fPTZPositionX, press.fPTZPositionY, 0, 0, 0};
  if (m_iFishEyeWndType == kPtzWindowType) {
    if (!m_View.selected()) {
      return;
    }
    const _MX_PTZPARAM now = Normalised(point, size);
    report.fX2 = now.fPTZPositionX;
    report.fY2 = now.fPTZPositionY;
    // Only the report needs a play; the events below are posted without one too.
    if (m_View.isPlaying()) {
      ReportPtzChange(m_iFishWndID, kPtzWindowType, report);
    }
    if (m_bShowFIshWndID) {
      PostFishEvents({kSubWndShowCurrentLabel});
    }
    PostFishEvents({kSubWndShowCurrentBox, kSubWndShowAllBoxes});
    return;
  }
  // The page's main window needs no permission for its boxes, the box overview does.
  if (m_iFishEyeWndType != kPageMainType && !(m_iFishEyeWndType == kBoxOverviewType && m_bSetFishEyeBoxList)) {
    return;
  }
  // Posted before the hit is checked, so a drag that began outside the boxes still brings them
  // into view.
  postBoxSelectionEvents();
  if (!m_bInBoxArea || !m_View.drawOSDMgr()) {
    return;
  }
  const auto width = static_cast<unsigned>(size.x);
  const auto height = static_cast<unsigned>(size.y);
  const _FishBoxPos position = m_View.drawOSDMgr()->GetUpdatePos(point, width, height);
  const int id = m_View.drawOSDMgr()->GetCurFishEyeBoxID();
  if (id < 0) {
    // A negative ID means that no box is current, so nothing is moved or reported.
    return;
  }
  m_View.drawOSDMgr()->FishEyeMouseDrag(position, width, height);
  // Read after the drag has been applied, so the page receives the box's new position and not the
  // one before this step.
  const _FishBoxPos box = GetCurrentPTZToWndPos();
  report.fX2 = box.x;
  report.fY2 = box.y;
  if (m_View.isPlaying()) {
    ReportPtzChange(id, m_iFishEyeWndType, report);
  }
}

void PlayViewFishEye::FEC_MouseUp() {
  if (!m_View.isPlaying()) {
    // Without a play there are no boxes or labels to update, and the release only posts the view's
    // selection.
    m_View.postSelectView();
    return;
  }
  // Both flags are needed: a click inside a box without a drag, or a drag that began outside one,
  // counts as a plain release. This is taken before m_bMoved is cleared at the end.
  const bool movedInBox = m_bMoved && m_bInBoxArea;
  if (m_iExpandMode == kPluginLayout) {
    if (m_iFishEyeWndType == kPtzWindowType) {
      FEC_SetFishDraw();
      if (m_View.selected()) {
        PostFishEvents({kSubWndShowAllLabels});
      } else {
        // An unselected PTZ window posts kSubWndNone ahead of its show events, whereas
        // postBoxViewRelease posts it last.
        PostFishEvents({kSubWndNone});
        if (m_bShowFIshWndID) {
          PostFishEvents({kSubWndShowAllBoxes, kSubWndShowAllLabels});
        }
        PostFishEvents({kSubWndShowBoxById, kSubWndShowAllBoxes});
      }
    } else if (FEC_JudgeToShow()) {
      PostFishEvents({kSubWndShowAllBoxes, kSubWndShowAllLabels});
      postBoxViewRelease(movedInBox);
    }
  } else if (m_iExpandMode == kPageLayout) {
    if (m_iFishEyeWndType == kPtzWindowType) {
      if (!m_View.selected()) {
        PostFishEvents({kSubWndNone});
      }
      if (m_bShowFIshWndID) {
        PostFishEvents({kSubWndShowCurrentLabel});
      }
      PostFishEvents({kSubWndShowBoxById, kSubWndShowAllBoxes});
    } else if (m_bSetFishEyeBoxList) {
      postBoxViewRelease(movedInBox);
    } else {
      PostFishEvents({kSubWndNone});
    }
  }
  // Cleared for the next gesture; otherwise a later click inside a box would pass for a drag.
  m_bMoved = false;
}

// A release after a drag inside a box shows the current window's box; any other the assigned ones.
void PlayViewFishEye::postBoxViewRelease(bool movedInBox) {
  if (!m_View.selected() && movedInBox) {
    PostFishEvents({kSubWndShowCurrentLabel, kSubWndShowCurrentBox, kSubWndShowAllBoxes});
    return;
  }
  PostFishEvents({kSubWndShowAssignedBoxes, kSubWndShowAllBoxes, kSubWndShowAllLabels});
  // An unselected view released without a box drag thus posts four events, a selected one three.
  if (!m_View.selected()) {
    PostFishEvents({kSubWndNone});
  }
}

void PlayViewFishEye::fisheyePress(DrawPoint point) {
  // FEC_MouseDown takes no point and reads m_PrePoint, so the conversion has to come first.
  ConvertToPlayWndPos(&point, &m_PrePoint);
  FEC_MouseDown();
}

void PlayViewFishEye::fisheyeRelease() { FEC_MouseUp(); }

void PlayViewFishEye::fisheyeDrag(DrawPoint point) {
  if (m_bDbclick) {
    // The flag is used up by one drag event, which leaves m_bMoved unset; the next one is handled
    // normally, still measured from the press.
    m_bDbclick = false;
    return;
  }
  FEC_MouseMove(&point);
}
