/*
 * Keeps one shared full-screen window and moves a set of views in and out of its fixed cells. A
 * lock guards the creation, lookup and release of the shared window, but not the work done on it
 * afterwards. addPlayViews fills the cells in view order and then arranges them, by the custom
 * list or by computed frames, and removePlayViews must empty them before another set is accepted.
 * Showing and hiding is a separate step, which also swaps the application's presentation options
 * and arranges again if the screen size has changed.
 */
#include "FullScreenWindow.h"

#include <algorithm>
#include <syslog.h>

#include "Application.h"
#include "InstanceLimits.h"
#include "PlayView.h"
#include "Screen.h"
#include "ThreadLock.h"
#include "WindowArrangement.h"

namespace {

constexpr double kCellBorderWidth = 1.0;
// Hide the Dock and disable process switching.
constexpr unsigned kFullScreenPresentationOptions = 34;

CThreadLock& ClassLock() {
  static CThreadLock lock;
  return lock;
}

// Holds the shared window; its destruction at process exit releases the window.
appkit::Ref<FullScreenWindow>& SharedWindow() {
  static appkit::Ref<FullScreenWindow> window;
  return window;
}

appkit::Rect MainScreenFrame() { return appkit::Screen::mainScreenFrame().value_or(appkit::Rect{}); }

// These counts select the fisheye arrangement. None of them is a square number, so they cannot be
// confused with an N x N grid such as 4 or 9 views.
bool IsFishCount(std::size_t count) { return count == 2 || count == 3 || count == 5 || count == 7; }

}  // namespace

// The returned pointer is borrowed: the shared reference keeps the window alive until
// purgeSharedInstance, so callers should not keep the pointer beyond that.
FullScreenWindow* FullScreenWindow::sharedInstance() {
  CThreadLockGuard lock(ClassLock());
  appkit::Ref<FullScreenWindow>& window = SharedWindow();
  if (!window) {
    window = appkit::Ref<FullScreenWindow>::adopt(new FullScreenWindow(MainScreenFrame()));
  }
  return window.get();
}

FullScreenWindow* FullScreenWindow::existingInstance() {
  CThreadLockGuard lock(ClassLock());
  return SharedWindow().get();
}

// The reference is moved out under the lock but dropped only when the function returns, after the
// guard is gone. If this was the last reference, the destructor therefore runs without holding the
// lock, and later lookups already find no window.
void FullScreenWindow::purgeSharedInstance() {
  appkit::Ref<FullScreenWindow> window;
  {
    CThreadLockGuard lock(ClassLock());
    window = std::move(SharedWindow());
  }
}

FullScreenWindow::FullScreenWindow(const appkit::Rect& screenFrame) : appkit::Window(screenFrame) {
  setLevel(appkit::windowLevelForKey(appkit::kMainMenuWindowLevelKey) + 1);
  setOpaque(true);
  setHidesOnDeactivate(true);
  _backgroundLayer = appkit::makeRef<appkit::Layer>();
  _backgroundLayer->setAutoresizingMask(appkit::kLayerWidthSizable | appkit::kLayerHeightSizable);
  for (std::size_t i = 0; i < kCellCount; ++i) {
    appkit::Ref<appkit::Layer>& cell = _playBkLayerArray[i];
    cell = appkit::makeRef<appkit::Layer>();
    cell->setNeedsDisplayOnBoundsChange(true);
    cell->setBorderWidth(kCellBorderWidth);
    cell->setHidden(true);
    _playLayerArray[i] = makeCellPlayLayer();
    if (_playLayerArray[i]) {
      cell->addSublayer(_playLayerArray[i].get());
    }
    _backgroundLayer->addSublayer(cell.get());
  }
  setContentLayer(_backgroundLayer.get());
  // _isHidden is already true here, so this only orders the window out and leaves the
  // application's presentation options alone.
  setWindowHidden(true);
}

// The order matters: a window still shown first restores the presentation options, then the views
// get their layers back while the cells still exist, and only then are the cells taken apart.
FullScreenWindow::~FullScreenWindow() {
  if (!_isHidden) {
    setWindowHidden(true);
  }
  removePlayViews();
  setContentLayer(nullptr);
  for (std::size_t i = 0; i < kCellCount; ++i) {
    if (_playLayerArray[i]) {
      _playLayerArray[i]->removeFromSuperlayer();
    }
    _playBkLayerArray[i]->removeFromSuperlayer();
  }
}

bool FullScreenWindow::addPlayViews(const std::vector<appkit::Ref<PlayView>>& views, int fecWndMode, int cusWndMode) {
  if (views.empty() || !_playViewArray.empty()) {
    return false;
  }
  // Views beyond the number of cells are dropped without an error: of 70 views, the first 64 are
  // kept and the call still returns true.
  _playViewArray.assign(views.begin(), views.begin() + static_cast<std::ptrdiff_t>(std::min(views.size(), kCellCount)));
  _curFECWndMode = fecWndMode;
  _customWndMode = cusWndMode;
  for (std::size_t i = 0; i < _playViewArray.size(); ++i) {
    _playBkLayerArray[i]->setHidden(false);
    showViewInCell(i, *_playViewArray[i]);
  }
  arrange();
  return true;
}

// The custom list is forgotten along with the views, so a custom layout needs addCusWindowList
// again before the next addPlayViews. With no views held, the function returns early and a list
// that was just set survives.
void FullScreenWindow::removePlayViews() {
  if (_playViewArray.empty()) {
    return;
  }
  for (std::size_t i = 0; i < _playViewArray.size(); ++i) {
    takeViewFromCell(i, *_playViewArray[i]);
    _playBkLayerArray[i]->setHidden(true);
  }
  _playViewArray.clear();
#if LB_FEATURE_CUSTOM_WINDOWS
  _customWindowList = nullptr;
#endif
}

void FullScreenWindow::arrange() {
#if LB_FEATURE_CUSTOM_WINDOWS
  if (_customWndMode == static_cast<int>(kCustomWindowMode)) {
    arrangeSubCusViewPos();
    return;
  }
#endif
  arrangeSubViewPos();
}

void FullScreenWindow::arrangeSubViewPos() {
  const appkit::Size area = _backgroundLayer->frame().size;
  const auto frames = WindowArrangement::FullScreenFrames(area.width, area.height,
                                                          static_cast<int>(_playViewArray.size()), _curFECWndMode);
  const bool fisheye = IsFishCount(_playViewArray.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // An empty entry means the arrangement has no place for that view, which keeps its earlier
    // frame and visibility.
    if (!frames[i]) {
      continue;
    }
    const WindowFrame& frame = *frames[i];
    _playViewArray[i]->Move(frame.x, frame.y, frame.width, frame.height, true);
    // The fisheye arrangement only places its windows; the others show them too.
    if (!fisheye) {
      _playViewArray[i]->setHidden(false);
    }
  }
}

// Safe to repeat in either direction: the options are restored only when the window was shown and
// saved only when it was hidden. Without the second test, showing it twice would save the
// full-screen options as the earlier ones, and hiding would no longer bring the Dock back.
void FullScreenWindow::setWindowHidden(bool hidden) {
  if (hidden) {
    orderOut();
    if (!_isHidden) {
      appkit::Application::setPresentationOptions(_previousPresentationOptions);
    }
    _isHidden = true;
    return;
  }
  const appkit::Rect screen = MainScreenFrame();
  // Only the size is compared. The frame is set before arranging because the arrangement reads the
  // content layer's size.
  if (screen.size != frame().size) {
    setFrame(screen);
    arrange();
    syslog(LOG_NOTICE, "Screen resolution changed!");
  }
  makeKeyAndOrderFront();
  if (_isHidden) {
    _previousPresentationOptions = appkit::Application::presentationOptions();
    appkit::Application::setPresentationOptions(kFullScreenPresentationOptions);
  }
  _isHidden = false;
}
