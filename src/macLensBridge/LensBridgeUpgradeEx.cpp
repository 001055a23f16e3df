// The upgrade start with six texts, all handed to the engine.

#include "EngineJobHandle.h"
#include "LensBridge.h"
#include "PluginError.h"
#include "PluginManager.h"

int CLensBridge::StartUpgradeEx(const char* url, const char* text1, const char* text2, const char* text3,
                                const char* text4, const char* text5) {
  // A handle of 0 or more means an upgrade is already held, and a second start is refused so that
  // its handle is not overwritten.
  if (m_iUpgradeID >= 0) {
    SetPluginLastError(PLUGIN_ERROR_WRONG_STATE);
    return -1;
  }
  if (text4 == nullptr) {
    return -1;
  }
  // A start that leaves the stored handle negative does not block the next attempt.
  m_iUpgradeID = StoredHandle(MediaLinkEngine().StartUpgrade(url, text1, text2, text3, text4, text5));
  return StartResult(m_iUpgradeID);
}
