// HTTP requests to the device through the media engine. The request texts
// (address, authentication, body) pass through unchanged and are never printed.

#include "EngineLongText.h"
#include "LensBridge.h"
#include "PluginError.h"
#include "PluginManager.h"
#include "TextHelpers.h"

int CLensBridge::SubmitHttpRequest(int method, const char* url, const char* text1, const char* text2, unsigned number) {
  if (IsEmpty(url)) {
    return -1;
  }
  const int handle = MediaLinkEngine().SubmitHttpRequest(method, url, text1, text2, static_cast<int>(number));
  if (handle < 0) {
    return -1;
  }
  CThreadLockGuard guard(m_HttpLock);
  m_pHttpIDSet.insert(handle);
  return handle;
}

std::string CLensBridge::SendHttpSynRequest(int method, const char* url, const char* text1, const char* text2,
                                            unsigned number) {
  if (IsEmpty(url)) {
    return std::string();
  }
  std::vector<char> answer = LongTextBuffer();
  const int request =
      MediaLinkEngine().SendHttpSynRequest(method, url, text1, text2, static_cast<int>(number), answer.data());
  if (request < 0) {
    return std::string();
  }
  // The engine keeps the answered request open until it is stopped.
  MediaLinkEngine().StopHttpRequest(request);
  return TextIn(answer);
}

int CLensBridge::StopHttpRequest(int handle) {
  if (!IsInHttpList(handle)) {
    SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
    return -1;
  }
  if (MediaLinkEngine().StopHttpRequest(handle) != 0) {
    return -1;
  }
  CThreadLockGuard guard(m_HttpLock);
  m_pHttpIDSet.erase(handle);
  return 0;
}

int CLensBridge::StopAllHttpRequest() {
  std::set<int> requests;
  {
    CThreadLockGuard guard(m_HttpLock);
    requests.swap(m_pHttpIDSet);
  }
  for (int handle : requests) {
    MediaLinkEngine().StopHttpRequest(handle);
  }
  return 0;
}
