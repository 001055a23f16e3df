/*
 * Connects the views' notifications, the repaint timer and the page calls with one plug-in
 * instance. A view posts a named notification with numbers in its user info; the handler
 * registered for that name and view reads them and calls the instance, or does nothing when a
 * number is missing. Show-status changes are handled here instead, by hiding or showing views and
 * keeping the index of the maximised one. Timer and observers call back through a bare pointer to
 * the delegate, so both must be ended before it is destroyed.
 */
#include "PluginDelegate.h"

#include <cstdint>

#include "Application.h"
#include "LensBridge.h"
#include "MainThread.h"
#include "NotificationCenter.h"
#include "Number.h"
#include "PlayView.h"
#include "RunLoop.h"
#include "npn_gate.h"

namespace {

appkit::NotificationCenter& Center() { return appkit::NotificationCenter::defaultCenter(); }

// The user-info number under the key; null when there is none.
const appkit::Number* NumberOf(const appkit::Notification& notification, const char* key) {
  const appkit::Dictionary* userInfo = notification.userInfo();
  return userInfo == nullptr ? nullptr : userInfo->number(key);
}

// On false the value stays untouched. The handlers chain these reads with &&, so the instance is
// called only when each number it needs was there.
bool ReadUnsigned(const appkit::Notification& notification, const char* key, unsigned& value) {
  const appkit::Number* number = NumberOf(notification, key);
  if (number == nullptr) {
    return false;
  }
  value = number->unsignedIntValue();
  return true;
}

// A side of the plug-in area as the browser's rectangle holds it.
std::uint16_t RectSide(double length) {
  // Converting a double outside the 16-bit range is undefined in C++, so the range is tested
  // first. 1080.5 becomes 1080; 70000, -1 and NaN, which fails both comparisons, become 0.
  return length >= 0 && length <= UINT16_MAX ? static_cast<std::uint16_t>(length) : 0;
}

// The view's maximise states in "viewStatus".
enum ViewShowStatus : unsigned { kShownNormal = 0, kShownMaximized = 1, kMaximizedKept = 2 };

}  // namespace

appkit::Ref<PluginDelegate> PluginDelegate::initWithPluginInstane(CLensBridge* plugin) {
  return appkit::Ref<PluginDelegate>::adopt(new PluginDelegate(plugin));
}

PluginDelegate::PluginDelegate(CLensBridge* plugin) : _plugin(plugin) {}

PluginDelegate::~PluginDelegate() {
  // The timer's lambda and the observers hold this without a reference, so they have to be gone
  // before the members are.
  stopUpdateTimer();
  Center().removeObserver(this);
  appkit::Application::removeMonitor(_eventMonitor.get());
}

void PluginDelegate::setPlayViews(const std::vector<appkit::Ref<PlayView>>& views) { _playViewArray = views; }

void PluginDelegate::removePlayViews() { _playViewArray.clear(); }

int PluginDelegate::startUpdateTimer(appkit::TimeInterval interval) {
  LB_ASSERT_MAIN_THREAD();
  if (_updateTimer) {
    return -1;
  }
  // The timer does not hold the delegate: the delegate stops it before it goes.
  _updateTimer = appkit::Timer::scheduled(interval, true, [this](appkit::Timer& timer) { updateTimerFired(timer); });
  return 0;
}

void PluginDelegate::stopUpdateTimer() {
  LB_ASSERT_MAIN_THREAD();
  // The test lets a stop be repeated, as when the destructor follows an explicit stop.
  // Invalidating comes before the reset, because dropping this reference alone need not end a
  // scheduled timer.
  if (_updateTimer) {
    _updateTimer->invalidate();
    _updateTimer.reset();
  }
}

// The repaint tick: every view, in index order, asks its play layer for a display unless it is hidden;
// then the whole plug-in area is invalidated.
void PluginDelegate::updateTimerFired(appkit::Timer& /*timer*/) {
  LB_ASSERT_MAIN_THREAD();
  if (_plugin == nullptr) {
    return;
  }
  for (const appkit::Ref<PlayView>& view : _playViewArray) {
    view->setNeedsDisplay();
  }
  // Top and left stay 0. Without a root layer the other sides do too, and the browser is given an
  // empty rectangle.
  NPRect area{};
  if (const appkit::Layer* root = _plugin->GetPluginLayer()) {
    const appkit::Size size = root->bounds().size;
    area.bottom = RectSide(size.height);
    area.right = RectSide(size.width);
  }
  NPN_InvalidateRect(_plugin->GetNPInstance(), &area);
}

// The delegate itself is the observer key, which lets the remove operations find its registrations
// by name or by name and view. A null view takes the notification from any sender.
void PluginDelegate::observe(const char* name, const PlayView* view, Handler handler) {
  Center().addObserver(this, name, view,
                       [this, handler](const appkit::Notification& notification) { (this->*handler)(notification); });
}

void PluginDelegate::stopObserving(const char* name) { Center().removeObserver(this, name); }

void PluginDelegate::addViewSelectObserver(const PlayView* view) {
  observe(kSelectView, view, &PluginDelegate::viewSelectedNotification);
}

void PluginDelegate::addViewMouseObserver(const PlayView* view) {
  observe(kMouseEvent, view, &PluginDelegate::viewMouseNotification);
}

void PluginDelegate::addViewSubWndObserver(const PlayView* view) {
  observe(kSubWndEvent, view, &PluginDelegate::onSubWndEvent);
}

void PluginDelegate::addViewSendZeroEnLargeInfo(const PlayView* view) {
  observe(kSendZeroChanEnlarge, view, &PluginDelegate::viewSendZeroChanEnlargeNotification);
}

void PluginDelegate::addView3dZoomObserver(const PlayView* view) {
  // Drops an earlier registration for this view, so that asking twice does not make one report
  // reach the instance twice.
  removeView3dZoomObserver(view);
  observe(kSend3dZoomInfo, view, &PluginDelegate::viewSend3dZoomInfoNotification);
}

void PluginDelegate::removeViewSelectObserver() { stopObserving(kSelectView); }

void PluginDelegate::removeViewMouseObserver() { stopObserving(kMouseEvent); }

void PluginDelegate::removeViewSubWndObserver() { stopObserving(kSubWndEvent); }

void PluginDelegate::removeViewSendZeroEnLargeInfo() { stopObserving(kSendZeroChanEnlarge); }

void PluginDelegate::removeView3dZoomObserver() { stopObserving(kSend3dZoomInfo); }

void PluginDelegate::removeView3dZoomObserver(const PlayView* view) {
  Center().removeObserver(this, kSend3dZoomInfo, view);
}

void PluginDelegate::addViewStatusChangedObserver() {
  // Any sender: the handler keeps to the views of the array.
  stopObserving(kViewShowStatusChanged);
  observe(kViewShowStatusChanged, nullptr, &PluginDelegate::viewShowStatusChangedNotification);
}

void PluginDelegate::removeViewStatusChangedObserver() { stopObserving(kViewShowStatusChanged); }

void PluginDelegate::deliverJSEventOnMainThread(const char* text) {
  if (text == nullptr) {
    return;
  }
  appkit::Ref<appkit::String> copy = appkit::String::withUTF8(text);
  if (!copy) {
    return;
  }
  // The lambda has its own references to the delegate and the text, so both last until it has run.
  // The caller waits here: it must not hold a lock that the main thread may need, or neither can
  // go on.
  appkit::RunLoop::main().performAndWait([self = appkit::Ref<PluginDelegate>(this), copy] {
    LB_ASSERT_MAIN_THREAD();
    self->deliverJSEvent(*copy);
  });
}

void PluginDelegate::deliverJSEvent(const appkit::String& text) {
  if (_plugin != nullptr) {
    NPN_GetURL(_plugin->GetNPInstance(), text.UTF8String(), "_self");
  }
}

void PluginDelegate::viewSelectedNotification(const appkit::Notification& notification) {
  unsigned index = 0;
  // 0 is a real window index, so the result of the read decides, not the value; otherwise a
  // notification without an index would select window 0.
  if (_plugin != nullptr && ReadUnsigned(notification, kViewIndex, index)) {
    _plugin->WindowSelected(index);
  }
}

void PluginDelegate::viewMouseNotification(const appkit::Notification& notification) {
  unsigned index = 0;
  unsigned type = 0;
  if (_plugin != nullptr && ReadUnsigned(notification, kViewIndex, index) &&
      ReadUnsigned(notification, kEventType, type)) {
    // The type goes before the index, here and in OnSubWndEvent. Both are unsigned, so swapping
    // them would easily go unnoticed.
    _plugin->MouseEvent(type, index, 0);
  }
}

void PluginDelegate::onSubWndEvent(const appkit::Notification& notification) {
  unsigned index = 0;
  unsigned type = 0;
  if (_plugin != nullptr && ReadUnsigned(notification, kViewIndex, index) &&
      ReadUnsigned(notification, kEventType, type)) {
    _plugin->OnSubWndEvent(type, index);
  }
}

void PluginDelegate::viewSendZeroChanEnlargeNotification(const appkit::Notification& notification) {
  unsigned index = 0;
  if (_plugin != nullptr && ReadUnsigned(notification, kViewIndex, index)) {
    _plugin->SendZeroChanEnlargeInfo(index);
  }
}

void PluginDelegate::viewSend3dZoomInfoNotification(const appkit::Notification& notification) {
  unsigned index = 0;
  if (_plugin != nullptr && ReadUnsigned(notification, kViewIndex, index)) {
    _plugin->Send3dZoomInfo(index);
  }
}

PlayView* PluginDelegate::ownViewOf(const appkit::Notification& notification) const {
  const appkit::Number* number = NumberOf(notification, kViewIndex);
  if (number == nullptr) {
    return nullptr;
  }
  // Read as signed, so that a negative index is refused before the conversion to size_t would make
  // it huge.
  const int index = number->intValue();
  if (index < 0 || static_cast<size_t>(index) >= _playViewArray.size()) {
    return nullptr;
  }
  PlayView* view = _playViewArray[static_cast<size_t>(index)].get();
  // The index alone does not prove ownership: a view of another instance can also carry index 3.
  // The sender must be the very view stored at that place.
  return notification.object() == view ? view : nullptr;
}

void PluginDelegate::viewShowStatusChangedNotification(const appkit::Notification& notification) {
  PlayView* view = ownViewOf(notification);
  unsigned status = 0;
  if (_plugin == nullptr || view == nullptr || !ReadUnsigned(notification, kViewStatus, status)) {
    return;
  }
  switch (status) {
    // Records the maximised view but leaves the hidden state of the others alone.
    case kMaximizedKept:
      _curMaximizeViewIndex = view->index();
      break;
    case kShownMaximized:
      _curMaximizeViewIndex = view->index();
      // Goes through the whole array, so views that were not handed to the full-screen window are
      // hidden too.
      for (const appkit::Ref<PlayView>& other : _playViewArray) {
        if (other.get() != view) {
          other->setHidden(true);
        }
      }
      break;
    case kShownNormal:
      showNormalGrid(view->index());
      break;
    default:
      break;
  }
  // Comes last, when the hidden flags and the maximised index are already updated. An unknown
  // status changes neither but still gets here.
  fullScreenLayoutChanged(*view);
}

// Shows again the views handed to the full-screen window other than the one that returned to normal.
void PluginDelegate::showNormalGrid(int index) {
  if (_fullScreenViews.empty()) {
    return;
  }
  for (const appkit::Ref<PlayView>& view : _fullScreenViews) {
    // With views 0 to 3 handed over and 2 returning, 0, 1 and 3 are shown. View 2 was not hidden
    // when it was maximised, so it has nothing to undo.
    if (view->index() != index) {
      view->setHidden(false);
    }
  }
  // -1 stands for no maximised view, as at the start.
  _curMaximizeViewIndex = -1;
}
