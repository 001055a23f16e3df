// Replaced in the generic edition by editions/generic/PlayViewPlayCall.cpp and in the recorder
// edition by editions/recorder/PlayViewPlayCall.cpp.

#include "PlayViewPlayCall.h"

#include "MediaLinkDso.h"
#include "PluginManager.h"

// The camera edition plays without super-resolution and from the page's play source group.
int PlayViewEnginePlay(const char* url, const char* auth, unsigned protocolType, void* window, const char* startTime,
                       const char* stopTime, const MX_COMPRESSION_INFO_V30* compression, int playSrcGroupIndex) {
  return MediaLinkEngine().Play(url, auth, protocolType, window, startTime, stopTime, 0, compression, nullptr,
                                playSrcGroupIndex);
}
