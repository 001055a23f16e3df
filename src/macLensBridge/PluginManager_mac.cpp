/*
 * Creates and deletes the plug-in instances and brings engine messages to them. A message leaves
 * the engine thread through the delegate, comes back in ProcessMXMessageOnMainThread, and a search
 * by its id picks the instance whose callback runs. The global manager sets up the delegate in its
 * constructor, so messages can pass only while that object lives.
 */
#include "PluginManager_mac.h"

#include <exception>

#include "EditionConfig.h"

#include "Bundle.h"
#include "LensBridge.h"
#include "ManagerDelegate.h"
#include "SocketDebug.h"

namespace {

// The engine message type of a voice talk; every other type is about a play.
constexpr unsigned kVoiceTalkMessage = 3;

}  // namespace

CPluginManager_mac g_PluginManager;

CPluginManager* CPluginManager::GetInstance() { return &g_PluginManager; }

CPluginManager_mac::CPluginManager_mac() {
  // The process keeps one reference until the manager goes at process exit.
  appkit::Ref<ManagerDelegate> delegate = ManagerDelegate::initWidthManagerInstance(this);
  delegate->retain();
  g_pManagerDelegate = delegate.get();
}

// Null is stored before the release, so a message that loads the pointer afterwards is dropped.
CPluginManager_mac::~CPluginManager_mac() { g_pManagerDelegate.exchange(nullptr)->release(); }

void* CPluginManager_mac::CreatePluginInstance(NPP npp) {
  CLensBridge* instance = nullptr;
  try {
    instance = new CLensBridge(npp);
    m_lstPluginInstance.push_back(instance);
  } catch (const std::exception&) {
    // Not null only when push_back threw, which leaves a built but unlisted instance; if the
    // constructor threw, this deletes null and does nothing.
    delete instance;
    return nullptr;
  }
  return instance;
}

bool CPluginManager_mac::DestroyPluginInstance(void* instance) {
  if (instance != nullptr && RemovePluginInstance(instance)) {
    delete static_cast<CLensBridge*>(instance);
  }
  return true;
}

void CPluginManager_mac::ProcessMXMessage(int id, unsigned type) {
  if (ManagerDelegate* delegate = g_pManagerDelegate.load()) {
    delegate->processMXMessageOnMainThread(id, type);
  }
}

void CPluginManager_mac::ProcessMXMessageOnMainThread(int id, unsigned type) {
  if (id < 0) {
    return;
  }
  void* instance = nullptr;
  if (type == kVoiceTalkMessage) {
    if (FindPluginByVoiceTalkID(id, &instance)) {
      // No play window belongs to a voice talk, so -1 stands in place of the index.
      static_cast<CLensBridge*>(instance)->ProcessMXCallBack(static_cast<int>(type), -1, 0);
    }
    return;
  }
  int windowIndex = -1;
  if (FindPluginByPlayID(id, &instance, &windowIndex)) {
    static_cast<CLensBridge*>(instance)->ProcessMXCallBack(static_cast<int>(type), windowIndex, 0);
  }
}

std::string CPluginManager_mac::GetPluginPath() {
  if (!m_strPluginPath.empty()) {
    return m_strPluginPath;
  }
  // This module's own bundle: the one that holds this very function.
  appkit::Ref<appkit::Bundle> bundle =
      appkit::Bundle::containingAddress(reinterpret_cast<const void*>(&CPluginManager::GetInstance));
  if (!bundle) {
    SocketDebug::print("bundle %s not found", EditionConfig::kBundleIdentifier);
    return std::string();
  }
  const std::string& executable = bundle->executablePath();
  // For "/a/b/lib" this keeps "/a/b"; without a slash, rfind gives npos and the whole string
  // stays.
  m_strPluginPath = executable.substr(0, executable.rfind('/'));
  return m_strPluginPath;
}

bool CPluginManager_mac::FindPluginByPlayID(int playId, void** instance, int* windowIndex) {
  // Each instance tried overwrites windowIndex, so after a match it holds that instance's window,
  // and after a failed walk the last -1.
  return FindPlugin(instance, [&](const CLensBridge& bridge) {
    *windowIndex = bridge.FindPlayViewIndexByPlayID(playId);
    return *windowIndex != -1;
  });
}

bool CPluginManager_mac::FindPluginByVoiceTalkID(int voiceTalkId, void** instance) {
  return FindPlugin(instance, [&](const CLensBridge& bridge) { return bridge.GetVoiceTalkID() == voiceTalkId; });
}

#if LB_FEATURE_HTTP_REQUESTS
bool CPluginManager_mac::FindPluginByHttpRequestID(int requestId, void** instance) {
  return FindPlugin(instance, [&](const CLensBridge& bridge) { return bridge.IsInHttpList(requestId); });
}
#endif
