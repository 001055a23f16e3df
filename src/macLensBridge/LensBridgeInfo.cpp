// Engine information of an instance, and the key the engine keeps for it. The key is a secret:
// nothing here prints it.

#include "EngineText.h"
#include "LensBridge.h"
#include "PluginManager.h"

std::string CLensBridge::GetIpcImportErrorInfo() {
  return EngineText([](char* buffer, int*) { return MediaLinkEngine().GetIpcImportErrorInfo(buffer); });
}

int CLensBridge::SetSecretKey(int type, const char* key) { return MediaLinkEngine().SetSecretKey(type, key); }
