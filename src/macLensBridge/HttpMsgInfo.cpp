#include <new>
#include <utility>

#include "ManagerDelegate.h"
#include "TerminatedCopy.h"

HttpMsgInfo::HttpMsgInfo(int httpID, std::unique_ptr<char[]> buf, unsigned bufLen, int reverse)
    : _httpID(httpID), _pBuf(std::move(buf)), _bufLen(bufLen), _reverse(reverse) {}

appkit::Ref<HttpMsgInfo> HttpMsgInfo::initHttpMsgInfo(int httpID, const char* buf, unsigned bufLen, int reverse) {
  // A missing answer is delivered as the empty text.
  const size_t length = buf == nullptr ? 0 : bufLen;
  std::unique_ptr<char[]> copy = TerminatedCopy<char>(buf, length);
  if (!copy) {
    return nullptr;
  }
  return appkit::Ref<HttpMsgInfo>::adopt(
      new (std::nothrow) HttpMsgInfo(httpID, std::move(copy), static_cast<unsigned>(length), reverse));
}
