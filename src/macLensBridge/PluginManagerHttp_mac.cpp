// The answers to the engine's asynchronous HTTP requests: from the engine thread to the main thread,
// and there to the instance that sent the request.

#include "LensBridge.h"
#include "ManagerDelegate.h"
#include "PluginManager_mac.h"

void CPluginManager_mac::ProcessHttpRequestCb(int requestId, char* answer, unsigned length, int reverse) {
  if (ManagerDelegate* delegate = g_pManagerDelegate.load()) {
    delegate->processMXHttpRequestThread(requestId, answer, length, reverse);
  }
}

void CPluginManager_mac::ProcessMXHttpRequestOnMainThread(int requestId, char* answer, unsigned length, int reverse) {
  void* instance = nullptr;
  if (FindPluginByHttpRequestID(requestId, &instance)) {
    static_cast<CLensBridge*>(instance)->ProcessHttpRequestCallBack(requestId, answer, length, reverse);
  }
}
