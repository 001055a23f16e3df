// The manager's side of the fisheye listeners' fish-information messages: from the engine thread
// to the delegate, and on the main thread to the instance whose listener sent them.

#include "PluginManager_mac.h"

#include "FishEyeHooks.h"
#include "LensBridge.h"
#include "ManagerDelegate.h"

void CPluginManager_mac::ProcessMXMessageCallBack(int msgType, int fishInfoId, void* data, int length) {
  if (ManagerDelegate* delegate = g_pManagerDelegate.load()) {
    delegate->processMXFishMessageThread(msgType, fishInfoId, data, length);
  }
}

void CPluginManager_mac::ProcessMXMessageCallBackOnMainThread(int msgType, int fishInfoId, void* data, int length) {
  void* instance = nullptr;
  if (fishInfoId >= 0 && FindPluginByFishInfoID(fishInfoId, &instance)) {
    FishEyeHooks::ListenerMessage(*static_cast<CLensBridge*>(instance), msgType, fishInfoId, data,
                                  static_cast<unsigned>(length));
  }
}

bool CPluginManager_mac::FindPluginByFishInfoID(int fishInfoId, void** instance) {
  return FindPlugin(instance,
                    [&](const CLensBridge& bridge) { return FishEyeHooks::ListenerId(bridge) == fishInfoId; });
}
