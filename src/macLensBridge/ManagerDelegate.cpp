/*
 * Brings engine messages to the main thread: the handle and type are packed into a record on the
 * engine's thread, queued, and unpacked on the main thread for the manager.
 */
#include "ManagerDelegate.h"

#include <new>
#include <utility>

#include "MainThread.h"
#include "ManagerDelegateQueue.h"
#include "PluginManager_mac.h"

std::atomic<ManagerDelegate*> g_pManagerDelegate{nullptr};

appkit::Ref<MessageInfo> MessageInfo::initWithIdAndType(int playID, unsigned msgType) {
  // The non-throwing new gives null when memory runs out, so no exception leaves the engine's
  // callback from here.
  return appkit::Ref<MessageInfo>::adopt(new (std::nothrow) MessageInfo(playID, msgType));
}

appkit::Ref<ManagerDelegate> ManagerDelegate::initWidthManagerInstance(CPluginManager_mac* pluginManager) {
  return appkit::Ref<ManagerDelegate>::adopt(new ManagerDelegate(pluginManager));
}

void ManagerDelegate::processMXMessageOnMainThread(int id, unsigned type) {
  queueOnMainThread(MessageInfo::initWithIdAndType(id, type), &ManagerDelegate::processMXMessage);
}

void ManagerDelegate::processMXMessage(const MessageInfo& record) {
  LB_ASSERT_MAIN_THREAD();
  // Without a manager the message is dropped.
  if (_pluginManager != nullptr) {
    _pluginManager->ProcessMXMessageOnMainThread(record.playID(), record.msgType());
  }
}
