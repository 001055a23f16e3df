// The instance's full screen: its windows in the shared full-screen window, and its end with the
// instance.

#include "FullScreenWindow.h"
#include "InstanceLimits.h"
#include "LensBridge.h"
#include "PlayView.h"
#include "PluginDelegate.h"

int CLensBridge::FullScreenDisplay(bool on) {
  // The custom windows go to the window before it shows them; while it shows views it refuses them.
  if (on && m_iWndModeType == kCustomWindowMode &&
      !FullScreenWindow::sharedInstance()->addCusWindowList(&m_CustomWindowList)) {
    return -1;
  }
  return m_pPluginDelegate->fullScreenDisplay(on);
}

void CLensBridge::EndFullScreen() {
  if (m_pPluginDelegate->fullScreenDisplay()) {
    m_pPluginDelegate->fullScreenDisplay(false);
  }
  for (const appkit::Ref<PlayView>& view : m_pPlayViewArray) {
    view->exitFullScreenMode();
  }
  if (FullScreenWindow* window = FullScreenWindow::existingInstance()) {
    window->forgetCustomWindowList(&m_CustomWindowList);
  }
}
