// Engine information and the encryption texts of an instance. The original
// text, the keys and the decrypted texts are secrets: nothing here prints them.

#include <cstring>
#include <vector>

#include "LensBridge.h"
#include "MediaLinkTypes.h"
#include "PluginManager.h"

namespace {

// The text that `fill(buffer, &length)` has the engine write into a zeroed buffer of the engine's
// short-text capacity, whose size goes in as `length`: the buffer's text up to its first zero
// byte and never beyond its end, or empty when the engine fails.
template <typename Fill>
std::string EngineText(Fill fill) {
  std::vector<char> buffer(MX_SHORT_TEXT_CAPACITY, '\0');
  int length = static_cast<int>(buffer.size());
  if (fill(buffer.data(), &length) < 0) {
    return std::string();
  }
  return std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
}

}  // namespace

std::string CLensBridge::GetInfo(int type) {
  if (type != 0) {
    return std::string();
  }
  return EngineText([](char* buffer, int*) { return MediaLinkEngine().GetNetworkInfo(buffer); });
}

std::string CLensBridge::GetIpcImportErrorInfo() {
  return EngineText([](char* buffer, int*) { return MediaLinkEngine().GetIpcImportErrorInfo(buffer); });
}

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

#if LB_FEATURE_DECRYPT
std::string CLensBridge::GetDecryptString(int type, bool /*unused*/, const char* text) {
  return EngineText([&](char* buffer, int* length) {
    return MediaLinkEngine().Decrypt(type, text, buffer, length, nullptr, m_bEncrypt ? 1 : 0);
  });
}
#endif

int CLensBridge::SetSecretKey(int type, const char* key) { return MediaLinkEngine().SetSecretKey(type, key); }
