// The instance's play and window methods: each checks the window index and the page's texts and
// hands the request to one view, or to every view.

#include "FishEyeHooks.h"
#include "LensBridge.h"
#include "LocalConfig.h"
#include "PlayView.h"
#include "PluginDelegate.h"
#include "PluginError.h"
#include "PluginManager.h"
#include "TextHelpers.h"

namespace {

// Sets the last error and gives the -1 that the page methods return for a refused call, so a check
// can do both in one return statement.
int BadArgument() {
  SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
  return -1;
}

// Read from the local configuration at each start, not kept in the instance.
unsigned ProtocolType() {
  return static_cast<unsigned>(CPluginManager::GetInstance()->GetLocalConfig()->GetProtocolType());
}

// Calls the view operation on the window's view: its result, or -1 for a bad index.
template <typename Operation>
int OnWindow(const CLensBridge& bridge, int index, Operation operation) {
  // ViewOfWindow has already set the last error when it gives null, so the -1 below needs no error
  // call of its own.
  PlayView* view = bridge.ViewOfWindow(index);
  return view != nullptr ? static_cast<int>(operation(*view)) : -1;
}

}  // namespace

// The texts are checked before the window index, and startTime and stopTime go on unchecked. An
// empty url or auth is refused before the fisheye hook or a view hears of the call.
int CLensBridge::Play(const char* url, const char* auth, int index, const char* startTime, const char* stopTime) {
  if (IsEmpty(url) || IsEmpty(auth)) {
    return BadArgument();
  }
  // The hook is asked before the index is checked. When it returns true it has taken the request,
  // and its result is the answer; only otherwise does the window's own view play.
  if (int result = 0; FishEyeHooks::Play(*this, index, url, auth, startTime, stopTime, result)) {
    return result;
  }
  return OnWindow(*this, index, [&](PlayView& view) {
    // The source group is what SetPlayBackType last chose: 0 for type 1, -1 for types 0, 2 and 3.
    // The lambda may capture by reference because OnWindow runs it before returning.
    return view.playWithURL(url, auth, ProtocolType(), startTime, stopTime, m_iPlaySrcGroupIndex);
  });
}

int CLensBridge::ReversePlay(const char* url, const char* auth, int index, const char* startTime,
                             const char* stopTime) {
  if (IsEmpty(url) || IsEmpty(auth)) {
    return BadArgument();
  }
  // Goes straight to the view: unlike Play, there is no fisheye hook here and no source group is
  // passed.
  return OnWindow(*this, index,
                  [&](PlayView& view) { return view.ReversePlay(url, auth, ProtocolType(), startTime, stopTime); });
}

int CLensBridge::Stop(int index) {
  if (int result = 0; FishEyeHooks::Stop(*this, index, result)) {
    return result;
  }
  return OnWindow(*this, index, [](PlayView& view) { return view.stop(); });
}

// The fisheye side is stopped first, then each view that still reports playing; idle views get no
// stop call.
void CLensBridge::StopRealPlayAll() {
  FishEyeHooks::StopAll(*this);
  for (const appkit::Ref<PlayView>& view : m_pPlayViewArray) {
    if (view->isPlaying()) {
      view->stop();
    }
  }
}

int CLensBridge::Pause(int index) {
  return OnWindow(*this, index, [](PlayView& view) { return view.pause(); });
}

int CLensBridge::Resume(int index) {
  return OnWindow(*this, index, [](PlayView& view) { return view.resume(); });
}

int CLensBridge::Fast(int index) {
  return OnWindow(*this, index, [](PlayView& view) { return view.fast(); });
}

int CLensBridge::Slow(int index) {
  return OnWindow(*this, index, [](PlayView& view) { return view.slow(); });
}

int CLensBridge::Frame(int index) {
  return OnWindow(*this, index, [](PlayView& view) { return view.frameForward(); });
}

int CLensBridge::GetOSDTime(int index) {
  return OnWindow(*this, index, [](PlayView& view) { return view.getOSDTime(); });
}

// The window is looked up before the times are checked, but both refusals look the same to the
// page: -1 with PLUGIN_ERROR_BAD_ARGUMENT.
int CLensBridge::ChangeRange(int index, const char* startTime, const char* stopTime) {
  PlayView* view = ViewOfWindow(index);
  if (view == nullptr) {
    return -1;
  }
  if (IsEmpty(startTime) || IsEmpty(stopTime)) {
    return BadArgument();
  }
  return view->changeRangeWithStartTime(startTime, stopTime);
}

int CLensBridge::OpenSound(int index) {
  return OnWindow(*this, index, [](PlayView& view) { return view.openSound(); });
}

// The call is static and takes no window, so it returns 0 even before the views exist.
int CLensBridge::CloseSound() {
  PlayView::closeSound();
  return 0;
}

int CLensBridge::GetVolume(int index) {
  return OnWindow(*this, index, [](PlayView& view) { return view.getVolume(); });
}

int CLensBridge::SetVolume(int index, int volume) {
  return OnWindow(*this, index, [volume](PlayView& view) { return view.setVolume(volume); });
}

int CLensBridge::SetPlayModeType(int mode) {
  // Kept in the instance as well, because CreateSubLayers gives this mode to views that are
  // created later.
  m_iPlayModeType = static_cast<unsigned>(mode);
  for (const appkit::Ref<PlayView>& view : m_pPlayViewArray) {
    view->setPlayModeType(m_iPlayModeType);
  }
  return 0;
}

int CLensBridge::setCanFullScreen(int value) {
  const auto flag = static_cast<unsigned>(value);
  for (const appkit::Ref<PlayView>& view : m_pPlayViewArray) {
    // Only 0 and 1 pass; any other value turns the flag off. A page value of -1 becomes 4294967295
    // as unsigned, so it also ends as 0.
    view->setCanFullScreen(flag <= 1 ? flag : 0);
  }
  return 0;
}

void CLensBridge::SetZeroChanInfo(int info, int enlarge, int index) {
  // Uses GetPlayView and not ViewOfWindow, so a bad index is ignored and the last error stays as
  // it was.
  PlayView* view = GetPlayView(static_cast<unsigned>(index));
  if (view != nullptr) {
    view->setZeroChanInfo(info, enlarge);
  }
}

int CLensBridge::EnableZoom(int index, int type) {
  PlayView* view = ViewOfWindow(index);
  if (view == nullptr) {
    return -1;
  }
  // The observer is registered before the view's zoom is switched on; DisableZoom removes it
  // before switching the zoom off.
  m_pPluginDelegate->addView3dZoomObserver(view);
  return view->EnableZoom(type);
}

void CLensBridge::DisableZoom(int index) {
  if (PlayView* view = ViewOfWindow(index)) {
    m_pPluginDelegate->removeView3dZoomObserver(view);
    view->DisableZoom();
  }
}

#if LB_FEATURE_IVS_KINDS
int CLensBridge::EnableIVS(int index, int kind, bool enabled) {
  return OnWindow(*this, index, [&](PlayView& view) { return view.EnableIVS(kind, enabled ? 1 : 0); });
}
#endif
