// The fish-information messages of the fisheye listeners: copied on the engine thread with their
// payload, handed to the manager on the main thread.

#include <cstring>
#include <new>
#include <utility>

#include "MainThread.h"
#include "ManagerDelegate.h"
#include "ManagerDelegateQueue.h"
#include "MediaLinkTypes.h"
#include "PluginManager_mac.h"

namespace {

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

}  // namespace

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

void ManagerDelegate::processMXFishMessageThread(int msgType, int fishInfoId, const void* data, int length) {
  queueOnMainThread(FishMsgInfo::initFishMsgInfo(msgType, fishInfoId, data, length), &ManagerDelegate::processFishMsg);
}

void ManagerDelegate::processFishMsg(const FishMsgInfo& record) {
  LB_ASSERT_MAIN_THREAD();
  if (_pluginManager != nullptr) {
    _pluginManager->ProcessMXMessageCallBackOnMainThread(record.msgType(), record.fishInfoID(), record.pData(),
                                                         record.dataLen());
  }
}
