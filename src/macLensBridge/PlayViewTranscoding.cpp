// A view's compression settings for transcoded playbacks, which a playback of an address marked
// "transcoding" hands the engine.

#include <cstring>
#include <string>

#include "PlayView.h"
#include "TextHelpers.h"

namespace {

// How much of an address is searched for the transcoding mark.
constexpr std::size_t kMaxTranscodingSearch = 1024;

}  // namespace

int PlayView::SetTrsPlayBackParam(const MX_COMPRESSION_INFO_V30* info) {
  if (info == nullptr) {
    return -1;
  }
  std::memcpy(&m_stCmpRessionInfo, info, sizeof m_stCmpRessionInfo);
  return 0;
}

int PlayView::CheckCovertPlayBack(const char* url) {
  if (url == nullptr || url[0] == '\0') {
    return 0;
  }
  return LowerCopy(url, kMaxTranscodingSearch).find("transcoding") != std::string::npos ? 1 : 0;
}

const MX_COMPRESSION_INFO_V30* PlayView::transcodingRecord(const char* url) const {
  return streamType == 1 && CheckCovertPlayBack(url) == 1 ? &m_stCmpRessionInfo : nullptr;
}
