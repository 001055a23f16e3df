// The engine's network information for the page.

#include "EngineText.h"
#include "LensBridge.h"
#include "PluginManager.h"

std::string CLensBridge::GetInfo(int type) {
  if (type != 0) {
    return std::string();
  }
  return EngineText([](char* buffer, int*) { return MediaLinkEngine().GetNetworkInfo(buffer); });
}
