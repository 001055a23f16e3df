// The instance's full screen: its windows in the shared full-screen window, and its end with the
// instance.

#include "FullScreenWindow.h"
#include "LensBridge.h"
#include "PlayView.h"
#include "PluginDelegate.h"

int CLensBridge::FullScreenDisplay(bool on) {
#if LB_FEATURE_CUSTOM_WINDOWS
  if (on && !LendCustomWindows()) {
    return -1;
  }
#endif
  return m_pPluginDelegate->fullScreenDisplay(on);
}

void CLensBridge::EndFullScreen() {
  // The views go with the instance: their open full-screen gestures need no end.
  m_pPluginDelegate->forgetFullScreenGestures();
  if (m_pPluginDelegate->fullScreenDisplay()) {
    m_pPluginDelegate->fullScreenDisplay(false);
  }
  for (const appkit::Ref<PlayView>& view : m_pPlayViewArray) {
    view->forgetFullScreenGestures();
    view->exitFullScreenMode();
  }
#if LB_FEATURE_CUSTOM_WINDOWS
  if (FullScreenWindow* window = FullScreenWindow::existingInstance()) {
    window->forgetCustomWindowList(&m_CustomWindowList);
  }
#endif
}
