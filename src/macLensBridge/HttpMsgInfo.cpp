// The answers to the engine's HTTP requests on their way to the main thread: the copy made on the
// engine thread and its delivery to the manager.

#include <new>
#include <utility>

#include "MainThread.h"
#include "ManagerDelegate.h"
#include "ManagerDelegateQueue.h"
#include "PluginManager_mac.h"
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

void ManagerDelegate::processMXHttpRequestThread(int id, const char* answer, unsigned length, int reverse) {
  queueOnMainThread(HttpMsgInfo::initHttpMsgInfo(id, answer, length, reverse), &ManagerDelegate::processHttpRequestMsg);
}

void ManagerDelegate::processHttpRequestMsg(const HttpMsgInfo& record) {
  LB_ASSERT_MAIN_THREAD();
  if (_pluginManager != nullptr) {
    _pluginManager->ProcessMXHttpRequestOnMainThread(record.httpID(), record.pBuf(), record.bufLen(), record.reverse());
  }
}
