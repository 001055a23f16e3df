#include "PlayViewPlayCall.h"

#include "MediaLinkDso.h"
#include "PluginManager.h"

// The generic edition's engine play has no transcoding record, no play source group and a last
// number of 0; its views play without a window.
int PlayViewEnginePlay(const char* url, const char* auth, unsigned protocolType, void* window, const char* startTime,
                       const char* stopTime, const MX_COMPRESSION_INFO_V30* /*compression*/,
                       int /*playSrcGroupIndex*/) {
  return MediaLinkEngine().Play(url, auth, protocolType, window, startTime, stopTime, 0);
}
