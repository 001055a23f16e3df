#include "PlayViewPlayCall.h"

#include "MediaLinkDso.h"
#include "PluginManager.h"

// The recorder edition's engine play has no super-resolution record and no play source group.
int PlayViewEnginePlay(const char* url, const char* auth, unsigned protocolType, void* window, const char* startTime,
                       const char* stopTime, const MX_COMPRESSION_INFO_V30* compression, int /*playSrcGroupIndex*/) {
  return MediaLinkEngine().Play(url, auth, protocolType, window, startTime, stopTime, 0, compression);
}
