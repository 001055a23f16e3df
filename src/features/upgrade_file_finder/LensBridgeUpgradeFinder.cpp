#include "LensBridge.h"
#include "PluginError.h"
#include "UpgradeFileFinder.h"

// The upgrade start of UPGRADE_FILE_FINDER: the page names a folder and the image it wants, and the
// upgrade starts with its address, its first two texts and the file found there. The sixth page
// text is not used.
int CLensBridge::StartUpgradeEx(const char* url, const char* auth, const char* text2, const char* folder,
                                const char* wanted, const char* /*unused*/) {
  char path[kUpgradePathCapacity] = {};
  if (m_iUpgradeID >= 0) {
    SetPluginLastError(PLUGIN_ERROR_WRONG_STATE);
    return -1;
  }
  if (FindTargetFile(folder, wanted, path) != 0) {
    return -1;
  }
  StartUpgrade(url, auth, text2, path);
  return m_iUpgradeID >= 0 ? 0 : -1;
}
