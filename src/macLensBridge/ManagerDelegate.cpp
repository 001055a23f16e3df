#include "ManagerDelegate.h"

#include <cstring>
#include <new>
#include <utility>

#include "MainThread.h"
#include "MediaLinkTypes.h"
#include "PluginManager_mac.h"
#include "RunLoop.h"
#include "TerminatedCopy.h"

std::atomic<ManagerDelegate*> g_pManagerDelegate{nullptr};

namespace {

#if LB_FEATURE_FISH_INFO
// For a fish-information record that points to a payload: a copy of the payload, and the copied record
// made to point to it. False when the payload is too long or cannot be copied.
bool CopyFishPayload(unsigned char* record, std::unique_ptr<unsigned char[]>& payload) {
  _MX_FISH_INFO info;
  memcpy(&info, record, sizeof info);
  if (info.uPayloadLength == 0 || info.pPayload == nullptr) {
    return true;
  }
  const size_t length = info.uPayloadLength;
  if (length > FishMsgInfo::kMaxPayloadLength) {
    return false;
  }
  payload = TerminatedCopy<unsigned char>(info.pPayload, length);
  if (!payload) {
    return false;
  }
  info.pPayload = payload.get();
  memcpy(record, &info, sizeof info);
  return true;
}
#endif

}  // namespace

appkit::Ref<MessageInfo> MessageInfo::initWithIdAndType(int playID, unsigned msgType) {
  return appkit::Ref<MessageInfo>::adopt(new (std::nothrow) MessageInfo(playID, msgType));
}

#if LB_FEATURE_FISH_INFO
FishMsgInfo::FishMsgInfo(int msgType, int fishInfoID, std::unique_ptr<unsigned char[]> data, int dataLen,
                         std::unique_ptr<unsigned char[]> payload)
    : _msgType(msgType),
      _fishInfoID(fishInfoID),
      _pData(std::move(data)),
      _dataLen(dataLen),
      _payload(std::move(payload)) {}

appkit::Ref<FishMsgInfo> FishMsgInfo::initFishMsgInfo(int msgType, int fishInfoID, const void* data, int dataLen) {
  if (dataLen < 0) {
    return nullptr;
  }
  std::unique_ptr<unsigned char[]> copy;
  std::unique_ptr<unsigned char[]> payload;
  if (data != nullptr) {
    copy = TerminatedCopy<unsigned char>(data, static_cast<size_t>(dataLen));
    if (!copy) {
      return nullptr;
    }
    if (static_cast<size_t>(dataLen) == sizeof(_MX_FISH_INFO) && !CopyFishPayload(copy.get(), payload)) {
      return nullptr;
    }
  }
  return appkit::Ref<FishMsgInfo>::adopt(
      new (std::nothrow) FishMsgInfo(msgType, fishInfoID, std::move(copy), dataLen, std::move(payload)));
}
#endif

appkit::Ref<ManagerDelegate> ManagerDelegate::initWidthManagerInstance(CPluginManager_mac* pluginManager) {
  return appkit::Ref<ManagerDelegate>::adopt(new ManagerDelegate(pluginManager));
}

template <class Record>
void ManagerDelegate::queueOnMainThread(appkit::Ref<Record> record,
                                        void (ManagerDelegate::*deliver)(const Record&)) {
  if (!record) {
    return;
  }
  try {
    appkit::RunLoop::main().perform([self = appkit::Ref<ManagerDelegate>(this), record, deliver] {
      (self.get()->*deliver)(*record);
    });
  } catch (const std::bad_alloc&) {
    // The engine thread must not fail: the message is dropped.
  }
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

#if LB_FEATURE_FISH_INFO
void ManagerDelegate::processMXFishMessageThread(int msgType, int fishInfoId, const void* data, int length) {
  queueOnMainThread(FishMsgInfo::initFishMsgInfo(msgType, fishInfoId, data, length),
                    &ManagerDelegate::processFishMsg);
}
#endif

void ManagerDelegate::processMXMessage(const MessageInfo& record) {
  LB_ASSERT_MAIN_THREAD();
  if (_pluginManager != nullptr) {
    _pluginManager->ProcessMXMessageOnMainThread(record.playID(), record.msgType());
  }
}

#if LB_FEATURE_HTTP_REQUESTS
void ManagerDelegate::processHttpRequestMsg(const HttpMsgInfo& record) {
  LB_ASSERT_MAIN_THREAD();
  if (_pluginManager != nullptr) {
    _pluginManager->ProcessMXHttpRequestOnMainThread(record.httpID(), record.pBuf(), record.bufLen(),
                                                    record.reverse());
  }
}
#endif

#if LB_FEATURE_FISH_INFO
void ManagerDelegate::processFishMsg(const FishMsgInfo& record) {
  LB_ASSERT_MAIN_THREAD();
  if (_pluginManager != nullptr) {
    _pluginManager->ProcessMXMessageCallBackOnMainThread(record.msgType(), record.fishInfoID(), record.pData(),
                                                        record.dataLen());
  }
}
#endif
