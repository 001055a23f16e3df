#include "ManagerDelegate.h"

#include <new>
#include <utility>

#include "ManagerDelegateQueue.h"
#include "PluginManager_mac.h"

std::atomic<ManagerDelegate*> g_pManagerDelegate{nullptr};

appkit::Ref<MessageInfo> MessageInfo::initWithIdAndType(int playID, unsigned msgType) {
  return appkit::Ref<MessageInfo>::adopt(new (std::nothrow) MessageInfo(playID, msgType));
}

#if LB_FEATURE_HTTP_REQUESTS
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
#endif

appkit::Ref<ManagerDelegate> ManagerDelegate::initWidthManagerInstance(CPluginManager_mac* pluginManager) {
  return appkit::Ref<ManagerDelegate>::adopt(new ManagerDelegate(pluginManager));
}

void ManagerDelegate::processMXMessageOnMainThread(int id, unsigned type) {
  queueOnMainThread(MessageInfo::initWithIdAndType(id, type), &ManagerDelegate::processMXMessage);
}

#if LB_FEATURE_HTTP_REQUESTS
void ManagerDelegate::processMXHttpRequestThread(int id, const char* answer, unsigned length, int reverse) {
  queueOnMainThread(HttpMsgInfo::initHttpMsgInfo(id, answer, length, reverse),
                    &ManagerDelegate::processHttpRequestMsg);
}
#endif

void ManagerDelegate::processMXMessage(const MessageInfo& record) {
  if (_pluginManager != nullptr) {
    _pluginManager->ProcessMXMessageOnMainThread(record.playID(), record.msgType());
  }
}

#if LB_FEATURE_HTTP_REQUESTS
void ManagerDelegate::processHttpRequestMsg(const HttpMsgInfo& record) {
  if (_pluginManager != nullptr) {
    _pluginManager->ProcessMXHttpRequestOnMainThread(record.httpID(), record.pBuf(), record.bufLen(),
                                                    record.reverse());
  }
}
#endif
