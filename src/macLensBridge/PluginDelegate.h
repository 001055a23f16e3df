#pragma once

#include "EditionConfig.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "Event.h"
#include "Notification.h"
#include "Object.h"
#include "PointerCapture.h"
#include "String.h"
#include "ThreadSafety.h"
#include "Timer.h"

class CLensBridge;
class PlayView;

// The Cocoa side of one CLensBridge: turns the notifications of the instance's
// own views into calls of the instance, delivers the instance's page calls to
// the browser, runs the instance's repaint timer and shows the instance's
// windows full screen. Created and held by the instance; the views hold
// references to it too.
//
// Main thread only, except deliverJSEventOnMainThread.
class PluginDelegate final : public appkit::Object {
 public:
  // Names of the view notifications and their user-info keys.
  static constexpr const char* kSelectView = "selectView";
  static constexpr const char* kMouseEvent = "MouseEvent";
  static constexpr const char* kSubWndEvent = "subWndEvent";
  static constexpr const char* kSendZeroChanEnlarge = "SendZeroChanEnlarge";
  static constexpr const char* kSend3dZoomInfo = "Send3dZoomInfo";
  static constexpr const char* kViewShowStatusChanged = "ViewShowStatusChanged";
  static constexpr const char* kViewIndex = "viewIndex";
  static constexpr const char* kEventType = "eventType";
  static constexpr const char* kViewStatus = "viewStatus";

  // The instance is not owned; every handler does nothing without one.
  static appkit::Ref<PluginDelegate> initWithPluginInstane(CLensBridge* plugin);

  // The instance's 64 views, index = window index, retained until removePlayViews.
  void setPlayViews(const std::vector<appkit::Ref<PlayView>>& views);
  void removePlayViews();

  // The repaint timer: a repeating timer on the main run loop whose every tick
  // asks each view of the array to redisplay (a hidden view does not) and
  // invalidates the instance's plug-in area.
  // 0, or -1 when it runs already (the running one is kept).
  int startUpdateTimer(appkit::TimeInterval interval);
  void stopUpdateTimer();

  // Observe one notification of that view only; the remove operations stop
  // observing the name for every view. A view's 3D-positioning reports are
  // observed once however often they are asked for, and can be given up for
  // that view alone.
  void addViewSelectObserver(const PlayView* view);
  void addViewMouseObserver(const PlayView* view);
  void addViewSubWndObserver(const PlayView* view);
  void addViewSendZeroEnLargeInfo(const PlayView* view);
  void addView3dZoomObserver(const PlayView* view);
  void removeViewSelectObserver();
  void removeViewMouseObserver();
  void removeViewSubWndObserver();
  void removeViewSendZeroEnLargeInfo();
  void removeView3dZoomObserver();
  void removeView3dZoomObserver(const PlayView* view);
  // "ViewShowStatusChanged" of the views of this delegate's array, while the
  // instance's views are shown full screen: one view maximised hides the
  // others, back to normal shows again the views handed to the window.
  void addViewStatusChangedObserver();
  void removeViewStatusChangedObserver();

  // Hands the text of a javascript: URL to the browser (NPN_GetURL, target
  // "_self") on the main thread and returns once the browser has taken it; on
  // the main thread it runs at once. The text is copied; one that is not valid
  // UTF-8 is not delivered.
  void deliverJSEventOnMainThread(const char* text);

#if LB_FEATURE_FULL_SCREEN_LAYOUTS
  // The instance's windows in the shared full-screen window (PluginDelegateFullScreen.cpp): the
  // first windows of its layout, or its custom windows, with a monitor that routes the window's
  // left-button events to the view under the pointer and takes Esc: a first Esc returns a maximised
  // view to normal, the next one leaves. Leaving returns a maximised view to normal first and, in
  // the custom layout, places the instance's windows where the full screen left them.
#else
  // The instance's N x N grid in the shared full-screen window (PluginDelegateGridFullScreen.cpp),
  // with a monitor that hands a left press to the maximised view or the view under the pointer and
  // takes Esc as above; releases and drags reach no view.
#endif
  // 0; -1 when already in that state or when the window refuses the views. Leaving ends every
  // gesture begun there (PointerCapture.h).
  int fullScreenDisplay(bool on);
  bool fullScreenDisplay() const { return _fullScreenDisplay; }
  // Forgets the full screen's open gestures without ending them (the instance goes).
  void forgetFullScreenGestures() { _pointerCapture.clear(); }

 private:
  explicit PluginDelegate(CLensBridge* plugin);
  // Stops the timer and every observation.
  ~PluginDelegate() override;

  using Handler = void (PluginDelegate::*)(const appkit::Notification&);
  void observe(const char* name, const PlayView* view, Handler handler);
  void stopObserving(const char* name);

  void updateTimerFired(appkit::Timer& timer);
  void deliverJSEvent(const appkit::String& text) REQUIRES(g_mainThread);
  void viewSelectedNotification(const appkit::Notification& notification);
  void viewMouseNotification(const appkit::Notification& notification);
  void onSubWndEvent(const appkit::Notification& notification);
  void viewSendZeroChanEnlargeNotification(const appkit::Notification& notification);
  void viewSend3dZoomInfoNotification(const appkit::Notification& notification);
  void viewShowStatusChangedNotification(const appkit::Notification& notification);
  // The view of this delegate's array that posted the notification under its own index; null otherwise.
  PlayView* ownViewOf(const appkit::Notification& notification) const;
  void showNormalGrid(int index);
  // The edition's full screen: which views, their layout and what the mouse reaches
  // (PluginDelegateFullScreen.cpp or PluginDelegateGridFullScreen.cpp).
  int enterFullScreen();
  int leaveFullScreen();
  // What the editions share (PluginDelegateFullScreenShow.cpp). Shows the views the window took,
  // observes their status and installs the monitor of that mask, which hands key-downs to
  // processKeydownEvent and the other events to the mouse handler while the full screen is on; 0.
  using MouseHandler = void (PluginDelegate::*)(const appkit::Event&);
  int showFullScreen(const std::vector<appkit::Ref<PlayView>>& views, std::uint64_t eventMask, MouseHandler mouse);
  // Returns a maximised view to normal, stops observing, removes the monitor and gives the views
  // back; the full-screen flag stays for the edition to clear.
  void hideFullScreen();
  // A maximised view of the full screen shown normal again: whether there was one.
  bool showMaximizedViewNormal();
  // After a view of the full screen was maximised or shown normal there.
  void fullScreenLayoutChanged(PlayView& changed);
  void processKeydownEvent(const appkit::Event& event);
#if LB_FEATURE_FULL_SCREEN_LAYOUTS
  void processMouseEvent(const appkit::Event& event);
#else
  void processMousedownEvent(const appkit::Event& event);
#endif

  CLensBridge* const _plugin;
  std::vector<appkit::Ref<PlayView>> _playViewArray;
  appkit::Ref<appkit::Timer> _updateTimer GUARDED_BY(g_mainThread);
  int _curMaximizeViewIndex = -1;
  bool _fullScreenDisplay = false;
  // The full screen's local event monitor; null when none.
  appkit::Ref<appkit::Object> _eventMonitor;
#if LB_FEATURE_FULL_SCREEN_LAYOUTS
  // The view that last took a full-screen mouse event; -1 at first.
  int _selectedIndex = -1;
#endif
  // The full-screen views that presses took the pointer for.
  PointerCapture _pointerCapture;
  // The views handed to the full-screen window, while it shows them.
  std::vector<appkit::Ref<PlayView>> _fullScreenViews;
};
