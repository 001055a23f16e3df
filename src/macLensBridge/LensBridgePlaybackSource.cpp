// The page's choice of the source group that the instance's playbacks use.

#include "LensBridge.h"
#include "PluginError.h"

int CLensBridge::SetPlayBackType(int type) {
  const auto playbackType = static_cast<unsigned>(type);
  if (playbackType >= 4) {
    SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
    return -1;
  }
  m_iPlaySrcGroupIndex = playbackType == 1 ? 0 : -1;
  return 0;
}
