#include "LensBridge.h"
#include "MediaLinkDso.h"
#include "PluginManager.h"

// The recorder edition's voice talk start: four texts and three numbers for the engine.
int CLensBridge::StartVoiceTalk(const char* url, const char* text1, const char* text2, const char* text3, int number,
                                int value1, int value2) {
  return KeepVoiceTalk(url, text1, text2, [&] {
    return MediaLinkEngine().StartVoiceTalk(url, text1, text2, text3, static_cast<unsigned>(number), value1, value2);
  });
}
