// The fisheye side of a play view: its role in a fisheye layout, the PTZ boxes that its text-overlay
// manager keeps, the engine's fisheye draw type and overlay callback, and the window-ID label.

#include <algorithm>

#include "Dictionary.h"
#include "FishEyeWindow.h"
#include "MainThread.h"
#include "Number.h"
#include "PlayView.h"
#include "PlayViewDraw.h"
#include "PluginManager.h"

namespace {

using FishEye::kFirstBoxId;
using FishEye::kLastBoxId;
constexpr unsigned kWindowTypeCount = 6;
using FishEye::kPtzWindowType;
using FishEye::kBoxOverviewType;
using FishEye::kOverview0x400Type;
using FishEye::kPageLayout;

// The window-ID label's timer, its interval and the sub-window event that hides the boxes after it.
constexpr int kLabelTimer = 5;
constexpr int kLabelMilliseconds = 5000;
using FishEye::kScanTimer;
using FishEye::kCruiseTimer;
constexpr char kTimerSelector[] = "selector";
constexpr int kSubWindowEvent = 1;
constexpr int kHideAllBoxesEvent = 7;

// The drawing surface that stands for the play layer itself.
constexpr unsigned kLayerSurface = 1;

bool IsBoxId(int id) { return id >= kFirstBoxId && id <= kLastBoxId; }

}  // namespace

void PlayView::SetFishEyeWndType(unsigned type) {
  m_iFishEyeWndType = type < kWindowTypeCount ? static_cast<int>(type) : -1;
}

void PlayView::SetFishPtzColor(const _FEC_COLOR* color) {
  if (color != nullptr) {
    m_stPTZColor = *color;
  }
}

void PlayView::SetFECArrangeMode(int mode) {
  if (mode >= 0) {
    m_iFECWndMode = static_cast<unsigned>(mode);
  }
}

void PlayView::AddOneFishEyeBox(int id, float x, float y, float zoom, bool show, bool check) {
  if (_drawOSDMgr) {
    _drawOSDMgr->AddOneFishEyeBox(id, x, y, zoom, show, playLayerWidth(), playLayerHeight(), check);
  }
}

void PlayView::ClearFishDrawInfo() {
  if (_drawOSDMgr) {
    _drawOSDMgr->ClearFishEyeDrawContent();
  }
}

bool PlayView::HasFishEyeBoxes() const { return _drawOSDMgr && _drawOSDMgr->HasFishEyeBoxes(); }

_FishBoxPos PlayView::GetFishBoxPosById(int id) const {
  return IsBoxId(id) && _drawOSDMgr ? _drawOSDMgr->GetFishEyeBoxPosById(id) : _FishBoxPos{};
}

float PlayView::GetFishBoxZoomById(int id) const {
  return _drawOSDMgr ? _drawOSDMgr->GetFishEyeBoxZoomById(id) : CFishEyeBox().GetZoom();
}

void PlayView::SetFishEyeBoxPosById(int id, float x, float y) {
  if (IsBoxId(id) && _drawOSDMgr) {
    const OverlaySize size = PlayLayerOverlaySize(*this);
    _drawOSDMgr->SetFishEyeBoxPosById(id, {x, y}, size.width, size.height);
  }
}

void PlayView::SetFishEyeBoxZoomById(int id, float zoom) {
  if (IsBoxId(id) && zoom >= 0 && zoom <= 1 && _drawOSDMgr) {
    _drawOSDMgr->SetFishEyeBoxZoomById(id, zoom);
  }
}

void PlayView::SetFishEyeBoxInfoById(int id, float x, float y, float zoom) {
  if (IsBoxId(id) && _drawOSDMgr) {
    const OverlaySize size = PlayLayerOverlaySize(*this);
    _drawOSDMgr->SetFishEyeBoxInfoById(id, {x, y}, zoom, size.width, size.height);
  }
}

void PlayView::SetCurrentFishEyeBoxPos(const _FishBoxPos* pos) {
  if (pos != nullptr && _drawOSDMgr) {
    const OverlaySize size = PlayLayerOverlaySize(*this);
    _drawOSDMgr->SetCurrentFishEyeBoxPos(*pos, size.width, size.height);
  }
}

_FishBoxPos PlayView::GetCurrentPTZToWndPos() const {
  return _drawOSDMgr ? _drawOSDMgr->GetCurrentPTZToWndPos() : _FishBoxPos{};
}

void PlayView::SetCurrentFishEyeBoxOriginPoint() {
  if (_drawOSDMgr) {
    const OverlaySize size = PlayLayerOverlaySize(*this);
    _drawOSDMgr->SetCurrentFishEyeBoxOriginPoint(size.width, size.height);
  }
}

void PlayView::ShowOneFishEyeBox(unsigned id) {
  if (_drawOSDMgr) {
    const OverlaySize size = PlayLayerOverlaySize(*this);
    _drawOSDMgr->ShowOneFishEyeBox(id, size.width, size.height);
  }
}

void PlayView::ShowAssignFishEyeBox(unsigned id, unsigned width, unsigned height) {
  if (_drawOSDMgr) {
    _drawOSDMgr->ShowAssignFishEyeBox(id, width, height);
  }
}

void PlayView::FEC_SetDrawType(int type) {
  if (playID < 0) {
    return;
  }
  MediaLinkEngine().FEC_SetDrawType(playID, type != -1 ? type : static_cast<int>(m_iFECDrawMode));
}

void PlayView::DrawFishEyeBox(void* context, unsigned width, unsigned height) {
  if (_drawOSDMgr) {
    const OverlaySize size = PlayLayerOverlaySize(*this);
    _drawOSDMgr->DrawFishEyeBox(context, width, height, size.width, size.height);
  }
}

void PlayView::DrawFishWindId(void* context, unsigned width, unsigned height) {
  if (_drawOSDMgr) {
    const OverlaySize size = PlayLayerOverlaySize(*this);
    _drawOSDMgr->DrawFishWndId(context, width, height, size.width, size.height, m_iFishWndID);
  }
}

DrawPoint PlayView::GetFECWndWH() const { return {std::max(1, playLayerWidth()), std::max(1, playLayerHeight())}; }

void PlayView::ConvertToPlayWndPos(const DrawPoint* in, DrawPoint* out) const {
  if (in != nullptr && out != nullptr) {
    *out = {in->x - playLayerX(), in->y - playLayerY()};
  }
}

void PlayView::DrawFishEyeWndID(bool show) {
  if (!isPlaying()) {
    return;
  }
  KillTimer(kLabelTimer);
  m_bDrawFishWndID = show;
  if (show) {
    SetTimer(kLabelTimer, kLabelMilliseconds);
  }
}

void PlayView::ResetFECTimer() { KillTimer(kLabelTimer); }

appkit::Ref<appkit::Timer>* PlayView::TimerMember(int number) {
  switch (number) {
    case kLabelTimer:
      return &m_iDrawFishWndIDTimerID;
    case kScanTimer:
      return &m_stFECScanParam.iScanTimer;
    case kCruiseTimer:
      return &m_stFECCruisePrarm.iCruiseTimer;
    default:
      return nullptr;
  }
}

// Whole seconds; an interval of 0 s runs at the platform timer's minimum.
void PlayView::SetTimer(int number, int milliseconds) {
  KillTimer(number);
  appkit::Ref<appkit::Timer>* member = TimerMember(number);
  if (member == nullptr) {
    return;
  }
  appkit::Ref<appkit::Dictionary> userInfo =
      appkit::Dictionary::create({{kTimerSelector, appkit::Number::withInt(number)}});
  *member = appkit::Timer::scheduled(milliseconds / 1000, true, appkit::Timer::targetAction(this, &PlayView::onTimer),
                                     std::move(userInfo));
}

void PlayView::KillTimer(int number) {
  appkit::Ref<appkit::Timer>* member = TimerMember(number);
  if (member != nullptr && *member) {
    (*member)->invalidate();
    member->reset();
  }
}

void PlayView::onTimer(appkit::Timer& timer) {
  LB_ASSERT_MAIN_THREAD();
  const appkit::Number* number = timer.userInfo() ? timer.userInfo()->number(kTimerSelector) : nullptr;
  const int selector = number != nullptr ? number->intValue() : -1;
  if (selector == kCruiseTimer) {
    FECCruiseFun();
  } else if (selector == kScanTimer) {
    SetTestScan();
  } else if (selector == kLabelTimer && m_iDrawFishWndIDTimerID) {
    if (_plugin != nullptr && isPlaying()) {
      PostMessage(nullptr, kSubWindowEvent, kHideAllBoxesEvent, 0);
    }
    m_bDrawFishWndID = false;
    KillTimer(kLabelTimer);
  }
}

void FECDrawFun(void* user, unsigned /*unused*/, unsigned /*unused*/, void* picture, unsigned width,
                unsigned height) {
  if (user == nullptr) {
    return;
  }
  PlayView& view = *static_cast<PlayView*>(user);
  if (picture != nullptr) {
    view.curPlayLayer()->refreshPlay();
    return;
  }
  const int type = view.GetFishEyeWndType();
  if (type == kBoxOverviewType || type == kOverview0x400Type) {
    if (view.ShowFishEyeBoxList()) {
      view.DrawFishEyeBox(nullptr, width, height);
    }
  } else if (type == kPtzWindowType && view.AllowDrawFishEyeWndID() && view.ShowFishEyeWndID() &&
             view.expandMode() == kPageLayout) {
    view.DrawFishWindId(nullptr, width, height);
  }
}

// The fisheye half of the overlay function: in the page layout the boxes the view shows and, on a
// PTZ window, its ID label while it shows, both on the play layer itself.
void DrawFishEyeLayerOverlay(PlayView& view) {
  if (view.ShowFishEyeBoxList()) {
    view.DrawFishEyeBox(nullptr, kLayerSurface, kLayerSurface);
  }
  if (view.GetFishEyeWndType() == kPtzWindowType && view.AllowDrawFishEyeWndID() && view.ShowFishEyeWndID()) {
    view.DrawFishWindId(nullptr, kLayerSurface, kLayerSurface);
  }
}
