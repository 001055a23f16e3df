// The fisheye side of a play view: its role in a fisheye layout, the PTZ boxes that its text-overlay
// manager keeps, the engine's fisheye draw type and overlay callback, and the window-ID label.

#include <algorithm>

#include "Dictionary.h"
#include "FishEyeWindow.h"
#include "MainThread.h"
#include "Number.h"
#include "PlayView.h"
#include "PlayViewFishEye.h"
#include "PlayViewDraw.h"
#include "PluginManager.h"

namespace {

using FishEye::kFirstBoxId;
using FishEye::kLastBoxId;
constexpr unsigned kWindowTypeCount = 6;
using FishEye::kBoxOverviewType;
using FishEye::kOverview0x400Type;
using FishEye::kPageLayout;
using FishEye::kPtzWindowType;

// The window-ID label's timer and its interval; after it the boxes are hidden.
constexpr int kLabelTimer = 5;
// SetTimer divides by 1000 in integers, so this gives 5 s, and 5900 would give 5 s as well.
constexpr int kLabelMilliseconds = 5000;
using FishEye::kCruiseTimer;
using FishEye::kScanTimer;
// The userInfo key under which SetTimer stores the timer number and onTimer finds it again.
constexpr char kTimerSelector[] = "selector";

// The drawing surface that stands for the play layer itself.
constexpr unsigned kLayerSurface = 1;

bool IsBoxId(int id) { return id >= kFirstBoxId && id <= kLastBoxId; }

}  // namespace

// Because the parameter is unsigned, a caller's -1 arrives as a huge value and fails the same test
// as 6: both store -1, while 5 is kept.
void PlayViewFishEye::SetFishEyeWndType(unsigned type) {
  m_iFishEyeWndType = type < kWindowTypeCount ? static_cast<int>(type) : -1;
}

void PlayViewFishEye::SetFishPtzColor(const _FEC_COLOR* color) {
  if (color != nullptr) {
    // The colour is copied, so the caller's struct need not outlive the call.
    m_stPTZColor = *color;
  }
}

void PlayViewFishEye::SetFECArrangeMode(int mode) {
  // The test has to precede the cast: as unsigned, -1 would be stored as a huge mode that matches
  // no case in FEC_JudgeToShow.
  if (mode >= 0) {
    m_iFECWndMode = static_cast<unsigned>(mode);
  }
}

void PlayViewFishEye::AddOneFishEyeBox(int id, float x, float y, float zoom, bool show, bool check) {
  if (m_View.drawOSDMgr()) {
    m_View.drawOSDMgr()->AddOneFishEyeBox(id, x, y, zoom, show, m_View.playLayerWidth(), m_View.playLayerHeight(),
                                          check);
  }
}

void PlayViewFishEye::ClearFishDrawInfo() {
  if (m_View.drawOSDMgr()) {
    m_View.drawOSDMgr()->ClearFishEyeDrawContent();
  }
}

bool PlayViewFishEye::HasFishEyeBoxes() const { return m_View.drawOSDMgr() && m_View.drawOSDMgr()->HasFishEyeBoxes(); }

_FishBoxPos PlayViewFishEye::GetFishBoxPosById(int id) const {
  // A bad ID and a missing manager both give the zeroed position, which a caller cannot tell from
  // a box that really lies at (0, 0).
  return IsBoxId(id) && m_View.drawOSDMgr() ? m_View.drawOSDMgr()->GetFishEyeBoxPosById(id) : _FishBoxPos{};
}

float PlayViewFishEye::GetFishBoxZoomById(int id) const {
  // Without a manager the answer is the zoom of a freshly constructed box, not 0.
  return m_View.drawOSDMgr() ? m_View.drawOSDMgr()->GetFishEyeBoxZoomById(id) : CFishEyeBox().GetZoom();
}

void PlayViewFishEye::SetFishEyeBoxPosById(int id, float x, float y) {
  if (IsBoxId(id) && m_View.drawOSDMgr()) {
    const OverlaySize size = PlayLayerOverlaySize(m_View);
    m_View.drawOSDMgr()->SetFishEyeBoxPosById(id, {x, y}, size.width, size.height);
  }
}

void PlayViewFishEye::SetFishEyeBoxZoomById(int id, float zoom) {
  // Both ends are allowed, so 0 and 1 pass and 1.1 is dropped. NaN fails both comparisons and is
  // dropped too.
  if (IsBoxId(id) && zoom >= 0 && zoom <= 1 && m_View.drawOSDMgr()) {
    m_View.drawOSDMgr()->SetFishEyeBoxZoomById(id, zoom);
  }
}

void PlayViewFishEye::SetFishEyeBoxInfoById(int id, float x, float y, float zoom) {
  if (IsBoxId(id) && m_View.drawOSDMgr()) {
    const OverlaySize size = PlayLayerOverlaySize(m_View);
    m_View.drawOSDMgr()->SetFishEyeBoxInfoById(id, {x, y}, zoom, size.width, size.height);
  }
}

void PlayViewFishEye::SetCurrentFishEyeBoxPos(const _FishBoxPos* pos) {
  if (pos != nullptr && m_View.drawOSDMgr()) {
    const OverlaySize size = PlayLayerOverlaySize(m_View);
    m_View.drawOSDMgr()->SetCurrentFishEyeBoxPos(*pos, size.width, size.height);
  }
}

_FishBoxPos PlayViewFishEye::GetCurrentPTZToWndPos() const {
  return m_View.drawOSDMgr() ? m_View.drawOSDMgr()->GetCurrentPTZToWndPos() : _FishBoxPos{};
}

void PlayViewFishEye::SetCurrentFishEyeBoxOriginPoint() {
  if (m_View.drawOSDMgr()) {
    const OverlaySize size = PlayLayerOverlaySize(m_View);
    m_View.drawOSDMgr()->SetCurrentFishEyeBoxOriginPoint(size.width, size.height);
  }
}

void PlayViewFishEye::ShowOneFishEyeBox(unsigned id) {
  if (m_View.drawOSDMgr()) {
    const OverlaySize size = PlayLayerOverlaySize(m_View);
    m_View.drawOSDMgr()->ShowOneFishEyeBox(id, size.width, size.height);
  }
}

// Uses the caller's width and height, where ShowOneFishEyeBox takes the play layer's.
void PlayViewFishEye::ShowAssignFishEyeBox(unsigned id, unsigned width, unsigned height) {
  if (m_View.drawOSDMgr()) {
    m_View.drawOSDMgr()->ShowAssignFishEyeBox(id, width, height);
  }
}

void PlayViewFishEye::FEC_SetDrawType(int type) {
  if (!m_View.isPlaying()) {
    return;
  }
  // Only -1 selects the stored draw mode; 0 is passed on to the engine as a type of its own.
  MediaLinkEngine().FEC_SetDrawType(m_View.GetPlayID(), type != -1 ? type : static_cast<int>(m_iFECDrawMode));
}

void PlayViewFishEye::DrawFishEyeBox(void* context, unsigned width, unsigned height, OverlaySize layer) {
  if (m_View.drawOSDMgr()) {
    m_View.drawOSDMgr()->DrawFishEyeBox(context, width, height, layer.width, layer.height);
  }
}

void PlayViewFishEye::DrawFishWindId(void* context, unsigned width, unsigned height, OverlaySize layer) {
  if (m_View.drawOSDMgr()) {
    m_View.drawOSDMgr()->DrawFishWndId(context, width, height, layer.width, layer.height, m_iFishWndID);
  }
}

DrawPoint PlayViewFishEye::GetFECWndWH() const {
  // The mouse code divides by these sides, so a collapsed layer counts as 1 pixel; a side of 0
  // would give infinite or NaN fractions.
  return {std::max(1, m_View.playLayerWidth()), std::max(1, m_View.playLayerHeight())};
}

// With the layer's origin at x = 10, a point at x = 25 becomes 15. The result is built before it
// is assigned, so both pointers may name the same point.
void PlayViewFishEye::ConvertToPlayWndPos(const DrawPoint* in, DrawPoint* out) const {
  if (in != nullptr && out != nullptr) {
    *out = {in->x - m_View.playLayerX(), in->y - m_View.playLayerY()};
  }
}

void PlayViewFishEye::DrawFishEyeWndID(bool show) {
  if (!m_View.isPlaying()) {
    return;
  }
  // Hiding the label must also stop its timer, or the tick would still post the event that hides
  // the boxes. Showing it again within the 5 s starts the full time anew.
  KillTimer(kLabelTimer);
  m_bDrawFishWndID = show;
  if (show) {
    SetTimer(kLabelTimer, kLabelMilliseconds);
  }
}

// Stops the countdown only: m_bDrawFishWndID keeps its value and no hide event is posted.
void PlayViewFishEye::ResetFECTimer() { KillTimer(kLabelTimer); }

// Returns the address of the reference itself, so that SetTimer can fill the member and KillTimer
// can empty it.
appkit::Ref<appkit::Timer>* PlayViewFishEye::TimerMember(int number) {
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
void PlayViewFishEye::SetTimer(int number, int milliseconds) {
  // A timer already running under this number must be invalidated first; overwriting its member
  // would lose the handle needed to stop it.
  KillTimer(number);
  appkit::Ref<appkit::Timer>* member = TimerMember(number);
  if (member == nullptr) {
    return;
  }
  appkit::Ref<appkit::Dictionary> userInfo =
      appkit::Dictionary::create({{kTimerSelector, appkit::Number::withInt(number)}});
  // The timer keeps the view, and with it this side, as long as it runs.
  appkit::Timer::Callback action = [view = appkit::Ref<PlayView>(&m_View)](appkit::Timer& timer) {
    view->fishEye()->onTimer(timer);
  };
  *member = appkit::Timer::scheduled(milliseconds / 1000, true, std::move(action), std::move(userInfo));
}

void PlayViewFishEye::KillTimer(int number) {
  appkit::Ref<appkit::Timer>* member = TimerMember(number);
  if (member != nullptr && *member) {
    (*member)->invalidate();
    // IsFECCruiseRunning and IsFECScanRunning test these members, so emptying one is also what
    // reports the cruise or scan as stopped. A second call finds the member empty and does
    // nothing.
    member->reset();
  }
}

void PlayViewFishEye::onTimer(appkit::Timer& timer) {
  LB_ASSERT_MAIN_THREAD();
  const appkit::Number* number = timer.userInfo() ? timer.userInfo()->number(kTimerSelector) : nullptr;
  // A timer without a number yields -1, which matches none of the selectors below, so its tick is
  // ignored.
  const int selector = number != nullptr ? number->intValue() : -1;
  if (selector == kCruiseTimer) {
    FECCruiseFun();
  } else if (selector == kScanTimer) {
    SetTestScan();
  } else if (selector == kLabelTimer && m_iDrawFishWndIDTimerID) {
    // Only the event depends on the plug-in and a play. The flag and the timer are cleared in
    // either case, since the timer repeats and would otherwise tick again every 5 s.
    if (m_View.pluginPointer() != nullptr && m_View.isPlaying()) {
      m_View.PostMessage(nullptr, PlayView::kSubWindowEvent, PlayView::kSubWndHideAllBoxes, 0);
    }
    m_bDrawFishWndID = false;
    KillTimer(kLabelTimer);
  }
}

void FECDrawFun(void* user, unsigned /*unused*/, unsigned /*unused*/, void* picture, unsigned width, unsigned height) {
  if (user == nullptr) {
    return;
  }
  PlayView& view = *static_cast<PlayView*>(user);
  // Holding this reference keeps the layer alive until the callback returns, whatever the view
  // does with its own.
  const appkit::Ref<PlayLayer> layer = view.lockedPlayLayer();
  if (picture != nullptr) {
    layer->refreshPlay();
    return;
  }
  PlayViewFishEye& fishEye = *view.fishEye();
  const OverlaySize size = EngineThreadOverlaySize(*layer);
  // Read once into a local, so that both branches judge the same role even if the main thread
  // changes it meanwhile.
  const int type = fishEye.GetFishEyeWndType();
  if (type == kBoxOverviewType || type == kOverview0x400Type) {
    if (fishEye.ShowFishEyeBoxList()) {
      fishEye.DrawFishEyeBox(nullptr, width, height, size);
    }
  } else if (type == kPtzWindowType && fishEye.AllowDrawFishEyeWndID() && fishEye.ShowFishEyeWndID() &&
             fishEye.expandMode() == kPageLayout) {
    fishEye.DrawFishWindId(nullptr, width, height, size);
  }
}

// Unlike FECDrawFun, this does not test the expand mode, and for the boxes not the window type
// either: the show flag alone decides. A PTZ window whose box flag is set therefore draws both
// boxes and label, the label last.
void PlayViewFishEye::DrawLayerOverlay() {
  const OverlaySize size = PlayLayerOverlaySize(m_View);
  if (ShowFishEyeBoxList()) {
    DrawFishEyeBox(nullptr, kLayerSurface, kLayerSurface, size);
  }
  if (GetFishEyeWndType() == kPtzWindowType && AllowDrawFishEyeWndID() && ShowFishEyeWndID()) {
    DrawFishWindId(nullptr, kLayerSurface, kLayerSurface, size);
  }
}
