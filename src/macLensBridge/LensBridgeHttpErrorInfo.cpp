// The engine's text of the last HTTP failure.

#include "EngineLongText.h"
#include "LensBridge.h"
#include "PluginManager.h"

std::string CLensBridge::GetHttpErrorInfo() {
  std::vector<char> text = LongTextBuffer();
  if (MediaLinkEngine().GetHTTPErrorInfo(text.data(), static_cast<int>(text.size())) != 0) {
    return std::string();
  }
  return TextIn(text);
}
