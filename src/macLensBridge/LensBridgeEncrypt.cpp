// The encryption texts of an instance: the page's original text and flag, encrypted by the engine.
// The original text and the keys are secrets: nothing here prints them.

#include "EngineText.h"
#include "LensBridge.h"
#include "PluginManager.h"

int CLensBridge::SetOriginalString(const char* text, bool encrypt, const char* /*unused*/) {
  m_strOriginalString = text != nullptr ? text : "";
  m_bEncrypt = encrypt;
  return 0;
}

std::string CLensBridge::GetEncryptString(int type) {
  if (m_strOriginalString.empty()) {
    return std::string();
  }
  return EngineText([&](char* buffer, int* length) {
    return MediaLinkEngine().Encrypt(type, m_strOriginalString.c_str(), buffer, length, nullptr, m_bEncrypt ? 1 : 0);
  });
}
