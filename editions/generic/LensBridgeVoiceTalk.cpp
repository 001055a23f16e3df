#include "LensBridge.h"
#include "PluginError.h"

// The generic edition has no voice talk: every start is refused as not supported, and no talk is
// ever kept, so a stop finds none.
int CLensBridge::StartVoiceTalk(const char* /*url*/, const char* /*text1*/, const char* /*text2*/,
                                const char* /*text3*/, int /*number*/) {
  SetPluginLastError(PLUGIN_ERROR_NOT_SUPPORTED);
  return -1;
}
