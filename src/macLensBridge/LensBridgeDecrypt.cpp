// The engine's decryption of a page's text, with the flag the encryption stored. The decrypted
// texts and the keys are secrets: nothing here prints them.

#include "EngineText.h"
#include "LensBridge.h"
#include "PluginManager.h"

std::string CLensBridge::GetDecryptString(int type, bool /*unused*/, const char* text) {
  return EngineText([&](char* buffer, int* length) {
    return MediaLinkEngine().Decrypt(type, text, buffer, length, nullptr, m_bEncrypt ? 1 : 0);
  });
}
