/*
 * Carries one plug-in instance from construction to teardown and passes settings and version calls
 * on to the shared manager. Setup creates the object that scripts talk to and links it to the
 * instance. Shutdown stops running work while the views are still in place, then detaches the
 * delegate and cuts that link. The destructor detaches again, so it also covers an instance that
 * was never shut down, and gives up the last references held here.
 */
#include "LensBridge.h"

#include "ColorValue.h"
#include "FishEyeHooks.h"
#include "PlayView.h"
#include "PluginDelegate.h"
#include "PluginError.h"
#include "PluginManager.h"
#include "PluginVersion.h"
#include "ScriptableObject.h"
#include "SocketDebug.h"
#include "npn_gate.h"

namespace {

CPluginManager& Manager() { return *CPluginManager::GetInstance(); }

}  // namespace

// Members initialise in declaration order, so the delegate receives `this` before the layer and
// the fisheye controller exist; its initialiser must not use either.
CLensBridge::CLensBridge(NPP instance)
    : m_pNPInstance(instance),
      m_pPluginDelegate(PluginDelegate::initWithPluginInstane(this)),
      m_pPluginLayer(appkit::makeRef<appkit::Layer>()),
      m_pFishEye(FishEyeHooks::NewController(*this)) {
  m_pPluginLayer->setAutoresizingMask(appkit::kLayerWidthSizable | appkit::kLayerHeightSizable);
  m_pPluginLayer->setBackgroundColor(appkit::Color::black());
}

CLensBridge::~CLensBridge() {
  // Nothing of the delegate may reach this instance once it is gone, also without a shutdown.
  DetachDelegate();
  m_pPlayViewArray.clear();
  m_bSubLayersCreated = false;
  m_pPluginLayer.reset();
  m_pBackgroundColor.reset();
  if (m_pScriptableObject != nullptr) {
    // A page may still hold references, so the object can outlive this instance; the null link
    // must be set before our own reference is released.
    ScriptableObject::FromNPObject(m_pScriptableObject)->SetPluginInstance(nullptr);
    NPN_ReleaseObject(m_pScriptableObject);
    m_pScriptableObject = nullptr;
  }
}

bool CLensBridge::Setup() {
  NPObject* element = nullptr;
  if (NPN_GetValue(m_pNPInstance, NPNVPluginElementNPObject, &element) != NPERR_NO_ERROR) {
    SetPluginLastError(PLUGIN_ERROR_NO_INSTANCE);
    return false;
  }
  // The element only shows that the browser knows the instance.
  if (element != nullptr) {
    // NPN_GetValue hands over a retained object, so it leaks without this release.
    NPN_ReleaseObject(element);
  }
  NPObject* object = NPN_CreateObject(m_pNPInstance, &npcScriptableObject);
  if (object == nullptr) {
    return false;
  }
  ScriptableObject::FromNPObject(object)->SetPluginInstance(this);
  // Keeps the reference from NPN_CreateObject until the destructor; on either failure above the
  // member stays null.
  m_pScriptableObject = object;
  return true;
}

void CLensBridge::SetPluginProperty(short argc, char** argn, char** argv) {
  m_PluginProperty.SetPluginProperty(argc, argn, argv);
  m_iWindowNumType = m_PluginProperty.GetWndTypeProperty();
  m_iPlayModeType = m_PluginProperty.GetPlayModeProperty();
  m_pBackgroundColor = ColorFromValue(m_PluginProperty.GetColorProperty()->PluginBkColor);
  m_pPluginLayer->setBackgroundColor(m_pBackgroundColor.get());
}

void CLensBridge::Shutdown() {
  SocketDebug::print("CLensBridge::Shutdown");
  // No fisheye timer may fire into an instance that is going.
  FishEyeHooks::StopTimers(*this);
  // Plays, recordings and jobs end before DetachDelegate, which takes the views from the delegate.
  StopRealPlayAll();
  StopAllRecordings();
  StopEngineJobs();
#if LB_FEATURE_HTTP_REQUESTS
  StopAllHttpRequest();
#endif
#if LB_FEATURE_ASYNC_UPLOAD
  StopAsynUpload();
#endif
  FishEyeHooks::StopListener(*this);
  DetachDelegate();
  if (m_pScriptableObject != nullptr) {
    // Only the link is cut here; the reference stays for the destructor to release.
    ScriptableObject::FromNPObject(m_pScriptableObject)->SetPluginInstance(nullptr);
  }
}

// Runs twice in a normal teardown, from Shutdown and from the destructor, so each step must
// tolerate repetition.
void CLensBridge::DetachDelegate() {
  EndFullScreen();
  m_pPluginDelegate->removeViewSelectObserver();
  m_pPluginDelegate->removeViewMouseObserver();
  m_pPluginDelegate->removeViewSendZeroEnLargeInfo();
  m_pPluginDelegate->removeView3dZoomObserver();
  m_pPluginDelegate->stopUpdateTimer();
  m_pPluginDelegate->removeViewSubWndObserver();
  m_pPluginDelegate->removePlayViews();
}

NPObject* CLensBridge::GetScriptableObject() {
  // The caller owns the added reference and must release it.
  return m_pScriptableObject == nullptr ? nullptr : NPN_RetainObject(m_pScriptableObject);
}

std::string CLensBridge::GetLocalConfig() { return Manager().GetLocalConfig()->GetLocalConfig(); }

bool CLensBridge::SetLocalConfig(const char* xml) {
  if (!HasPageText(xml)) {
    return false;
  }
  // The manager's 0 means success, so it becomes true here.
  return Manager().GetLocalConfig()->SetLocalConfig(xml) == 0;
}

bool CLensBridge::CheckPluginUpdate(const char* xml) {
  if (xml == nullptr || xml[0] == '\0') {
    SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
    return false;
  }
  return CPluginVersion::CheckPluginUpdate(Manager().GetPluginPath().c_str(), PLUGIN_TYPE_MAC, xml);
}

int CLensBridge::SetSpecialInfo(const char* xml, int type) {
  // A negative type wraps: -1 arrives as 4294967295 where unsigned has 32 bits.
  return Manager().SetSpecialInfo(xml, static_cast<unsigned>(type));
}

std::string CLensBridge::GetSpecialInfo(int type) { return Manager().GetSpecialInfo(static_cast<unsigned>(type)); }

int CLensBridge::GetLastError() { return GetPluginLastError(); }

#if LB_FEATURE_HTTP_REQUESTS
// Negative ids, such as a -1 failure result, are refused before the set is searched.
bool CLensBridge::IsInHttpList(int requestId) const { return requestId >= 0 && m_pHttpIDSet.count(requestId) != 0; }
#endif
