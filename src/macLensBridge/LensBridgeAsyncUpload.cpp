// The asynchronous upload of a local file to the device. The page's texts pass through to the
// engine unchanged and are never printed.

#include "EngineJobHandle.h"
#include "EngineLongText.h"
#include "LensBridge.h"
#include "PluginError.h"
#include "PluginManager.h"

int CLensBridge::StartAsynUpload(const char* url, const char* text1, const char* text2, const char* path,
                                 int /*unused*/) {
  if (!HasPageText(url)) {
    return -1;
  }
  if (m_iAsynUploadID >= 0) {
    return -1;
  }
  const bool noPath = path == nullptr || path[0] == '\0';
  const std::string file = noPath ? OpenFileBrowser(1, path) : std::string(path);
  if (file.empty()) {
    return -1;
  }
  m_iAsynUploadID = StoredHandle(MediaLinkEngine().StartAsynUpload(url, text1, text2, file.c_str(), nullptr, 0));
  return StartResult(m_iAsynUploadID);
}

int CLensBridge::StopAsynUpload() {
  if (m_iAsynUploadID < 0) {
    return 0;
  }
  MediaLinkEngine().StopAsynUpload(m_iAsynUploadID);
  m_iAsynUploadID = -1;
  return 0;
}

std::string CLensBridge::GetUploadErrorInfo() {
  if (m_iAsynUploadID < 0) {
    return std::string();
  }
  std::vector<char> text = LongTextBuffer();
  MediaLinkEngine().GetUploadErrorInfo(m_iAsynUploadID, text.data());
  return TextIn(text);
}
