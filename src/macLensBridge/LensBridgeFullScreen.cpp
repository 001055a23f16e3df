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
  if (m_pPluginDelegate->fullScreenDisplay()) {
    m_pPluginDelegate->fullScreenDisplay(false);
  }
  for (const appkit::Ref<PlayView>& view : m_pPlayViewArray) {
    view->exitFullScreenMode();
  }
#if LB_FEATURE_CUSTOM_WINDOWS
  if (FullScreenWindow* window = FullScreenWindow::existingInstance()) {
    window->forgetCustomWindowList(&m_CustomWindowList);
  }
#endif
}
