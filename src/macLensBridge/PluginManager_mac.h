#pragma once

#include "PluginManager.h"
#include "ThreadSafety.h"

class CLensBridge;

// The plug-in manager of the macOS side: creates and deletes the CLensBridge
// instances, finds the instance that owns an engine handle, and finds the
// plug-in folder through the bundle that holds this module.
class CPluginManager_mac : public CPluginManager {
 public:
  CPluginManager_mac();
  ~CPluginManager_mac() override;

  // Null when the instance cannot be created.
  void* CreatePluginInstance(NPP npp) override;
  // Deletes a listed instance; null or an unlisted pointer succeeds without effect.
  bool DestroyPluginInstance(void* instance) override;
  // Engine threads: each hands its arguments to the main thread through g_pManagerDelegate, without waiting.
  void ProcessMXMessage(int id, unsigned type) override;
#if LB_FEATURE_HTTP_REQUESTS
  void ProcessHttpRequestCb(int requestId, char* answer, unsigned length, int reverse) override;
#endif
#if LB_FEATURE_FISH_INFO
  void ProcessMXMessageCallBack(int msgType, int fishInfoId, void* data, int length) override;
#endif

  // Main thread: the instance that owns the handle now gets the message; without one it is dropped.
  // Type 3 is a voice-talk message, any other type is about a play. A negative handle is owned by none.
  void ProcessMXMessageOnMainThread(int id, unsigned type) REQUIRES(g_mainThread);
#if LB_FEATURE_HTTP_REQUESTS
  // The answer is read up to `length` bytes or its first zero byte, and stays the caller's.
  void ProcessMXHttpRequestOnMainThread(int requestId, char* answer, unsigned length, int reverse)
      REQUIRES(g_mainThread);
#endif
#if LB_FEATURE_FISH_INFO
  void ProcessMXMessageCallBackOnMainThread(int msgType, int fishInfoId, void* data, int length) REQUIRES(g_mainThread);
#endif
  // The folder of this module, cached once found; empty (and not cached) when
  // the lookup fails.
  std::string GetPluginPath() override;

  // Each walks the instances in creation order and stores the first that answers.
  bool FindPluginByPlayID(int playId, void** instance, int* windowIndex);
#if LB_FEATURE_FISH_INFO
  bool FindPluginByFishInfoID(int fishInfoId, void** instance);
#endif
  bool FindPluginByVoiceTalkID(int voiceTalkId, void** instance);
#if LB_FEATURE_HTTP_REQUESTS
  bool FindPluginByHttpRequestID(int requestId, void** instance);
#endif

 private:
  template <class Matches>
  bool FindPlugin(void** instance, Matches matches);
};

template <class Matches>
bool CPluginManager_mac::FindPlugin(void** instance, Matches matches) {
  for (void* entry : m_lstPluginInstance) {
    if (matches(*static_cast<CLensBridge*>(entry))) {
      *instance = entry;
      return true;
    }
  }
  return false;
}

extern CPluginManager_mac g_PluginManager;
