#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

#include "EditionConfig.h"

#include "Object.h"

class CPluginManager_mac;

// Hand-off records: what an engine callback was given, copied on the engine
// thread so that nothing of the engine's buffers is touched once the callback
// has returned. Each is created on the engine thread and read on the main
// thread; it is not changed after creation.

// An engine message: the handle it is about (a play, or for type 3 a voice
// talk) and the engine's message type.
class MessageInfo final : public appkit::Object {
 public:
  // Null when the record cannot be allocated.
  static appkit::Ref<MessageInfo> initWithIdAndType(int playID, unsigned msgType);

  int playID() const { return _playID; }
  unsigned msgType() const { return _msgType; }

 private:
  MessageInfo(int playID, unsigned msgType) : _playID(playID), _msgType(msgType) {}

  const int _playID;
  const unsigned _msgType;
};

#if LB_FEATURE_HTTP_REQUESTS
// The answer to an asynchronous HTTP request: the record's own copy of the
// answer, zero-terminated; a null answer becomes the empty text.
class HttpMsgInfo final : public appkit::Object {
 public:
  // Copies `bufLen` bytes of `buf`. Null when the record or the copy cannot be allocated.
  static appkit::Ref<HttpMsgInfo> initHttpMsgInfo(int httpID, const char* buf, unsigned bufLen, int reverse);

  int httpID() const { return _httpID; }
  char* pBuf() const { return _pBuf.get(); }
  // The answer's length in bytes, without the terminating zero.
  unsigned bufLen() const { return _bufLen; }
  int reverse() const { return _reverse; }

 private:
  HttpMsgInfo(int httpID, std::unique_ptr<char[]> buf, unsigned bufLen, int reverse);

  const int _httpID;
  const std::unique_ptr<char[]> _pBuf;
  const unsigned _bufLen;
  const int _reverse;
};
#endif

#if LB_FEATURE_FISH_INFO
// A fish-information message of a fisheye listener with the record's own copy
// of the data. When the data is a fish-information record (_MX_FISH_INFO) that
// points to a payload, the payload is copied too (zero-terminated) and the
// copied record points to that copy.
class FishMsgInfo final : public appkit::Object {
 public:
  // The longest payload copied; a message with a longer one is dropped.
  static constexpr size_t kMaxPayloadLength = 16u << 20;

  // Null when the record or a copy cannot be allocated, when `dataLen` is
  // negative or the payload is longer than kMaxPayloadLength. Null data stays null.
  static appkit::Ref<FishMsgInfo> initFishMsgInfo(int msgType, int fishInfoID, const void* data, int dataLen);

  int msgType() const { return _msgType; }
  int fishInfoID() const { return _fishInfoID; }
  void* pData() const { return _pData.get(); }
  int dataLen() const { return _dataLen; }

 private:
  FishMsgInfo(int msgType, int fishInfoID, std::unique_ptr<unsigned char[]> data, int dataLen,
              std::unique_ptr<unsigned char[]> payload);

  const int _msgType;
  const int _fishInfoID;
  const std::unique_ptr<unsigned char[]> _pData;
  const int _dataLen;
  const std::unique_ptr<unsigned char[]> _payload;
};
#endif

// Carries the engine's callbacks from its threads to the main thread. The
// process-wide one, g_pManagerDelegate, is created and released by the plug-in
// manager. The engine-thread methods copy what they are given into a record and
// queue it on the main run loop without waiting; the main-thread methods hand
// the record to the manager, which looks the owning instance up at delivery.
// A record that cannot be made is dropped, and so is every record when the
// delegate has no manager.
class ManagerDelegate final : public appkit::Object {
 public:
  static appkit::Ref<ManagerDelegate> initWidthManagerInstance(CPluginManager_mac* pluginManager);

  // Engine threads.
  void processMXMessageOnMainThread(int id, unsigned type);
#if LB_FEATURE_HTTP_REQUESTS
  void processMXHttpRequestThread(int id, const char* answer, unsigned length, int reverse);
#endif
#if LB_FEATURE_FISH_INFO
  void processMXFishMessageThread(int msgType, int fishInfoId, const void* data, int length);
#endif

  // Main thread.
  void processMXMessage(const MessageInfo& record);
#if LB_FEATURE_HTTP_REQUESTS
  void processHttpRequestMsg(const HttpMsgInfo& record);
#endif
#if LB_FEATURE_FISH_INFO
  void processFishMsg(const FishMsgInfo& record);
#endif

 private:
  explicit ManagerDelegate(CPluginManager_mac* pluginManager) : _pluginManager(pluginManager) {}

  template <class Record>
  void queueOnMainThread(appkit::Ref<Record> record, void (ManagerDelegate::*deliver)(const Record&));

  CPluginManager_mac* const _pluginManager;
};

// Set by the manager's constructor before any engine callback is registered,
// cleared and released by its destructor at process exit; an engine callback that
// comes later finds none and is dropped.
extern std::atomic<ManagerDelegate*> g_pManagerDelegate;
