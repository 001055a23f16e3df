/*
 * Receives the browser's calls into the plug-in and routes them to the instance concerned.
 * NPP_Initialize starts the media engine once and NPP_Shutdown ends it; between them NPP_New
 * agrees on drawing and event models, creates a CLensBridge and stores it in the browser's record
 * as pdata. The later calls find the instance through that pointer until NPP_Destroy clears it. A
 * missing instance sets the plug-in's last error in most of these calls, and streams, printing and
 * URL notifications are not used.
 */
#include "npp_gate.h"

#include <cstdio>

#include "EditionConfig.h"

#include "AutoreleasePool.h"
#include "EngineCallbacks.h"
#include "FullScreenWindow.h"
#include "LensBridge.h"
#include "MainThread.h"
#include "PluginError.h"
#include "PluginManager.h"
#include "SocketDebug.h"
#include "npn_gate.h"

const char* const g_szPluginName = EditionConfig::kPluginName;
const char* const g_szPluginDescription = EditionConfig::kPluginDescription;

namespace {

// The record itself must not be null, so callers test it first. The result is null when NPP_New
// did not finish or NPP_Destroy has already run.
CLensBridge* InstanceOf(NPP instance) { return static_cast<CLensBridge*>(instance->pdata); }

// Whether the browser answers a support query with true.
bool BrowserSupports(NPP instance, NPNVariable variable) {
  NPBool supported = 0;
  // Both parts are needed: a browser that does not know the variable returns an error, and one
  // that knows it may still answer false.
  return NPN_GetValue(instance, variable, &supported) == NPERR_NO_ERROR && supported != 0;
}

// Chooses a Core Animation drawing model, the invalidating one when offered.
bool ChooseDrawingModel(NPP instance) {
  // The manager is told the same model as the browser, so the two stay in step. It is one shared
  // object, so the model chosen for the latest instance replaces the earlier one.
  CPluginManager* manager = CPluginManager::GetInstance();
  if (BrowserSupports(instance, NPNVsupportsInvalidatingCoreAnimationBool)) {
    NPN_SetValue(instance, NPPVpluginDrawingModel, reinterpret_cast<void*>(NPDrawingModelInvalidatingCoreAnimation));
    manager->SetDrawingModel(DrawingModelInvalidatingCoreAnimation);
    SocketDebug::print("NPP_New---drawing model: invalidating Core Animation");
    return true;
  }
  // Reached only when the invalidating model is not offered; without either model NPP_New refuses
  // the instance.
  if (!BrowserSupports(instance, NPNVsupportsCoreAnimationBool)) {
    SocketDebug::print("NPP_New---no Core Animation drawing model");
    return false;
  }
  NPN_SetValue(instance, NPPVpluginDrawingModel, reinterpret_cast<void*>(NPDrawingModelCoreAnimation));
  manager->SetDrawingModel(DrawingModelCoreAnimation);
  SocketDebug::print("NPP_New---drawing model: Core Animation");
  return true;
}

// There is no second choice here: without Cocoa events NPP_New answers with an incompatible
// version.
bool ChooseEventModel(NPP instance) {
  if (!BrowserSupports(instance, NPNVsupportsCocoaBool)) {
    SocketDebug::print("NPP_New---no Cocoa event model");
    return false;
  }
  NPN_SetValue(instance, NPPVpluginEventModel, reinterpret_cast<void*>(NPEventModelCocoa));
  SocketDebug::print("NPP_New---event model: Cocoa");
  return true;
}

// Variables 15 and 1003 need a live instance: 2 without the browser's record, 1 without an
// instance, both with last error PLUGIN_ERROR_NO_INSTANCE (604).
NPError CheckInstance(NPP instance) {
  if (instance == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_NO_INSTANCE);
    return NPERR_INVALID_INSTANCE_ERROR;
  }
  if (InstanceOf(instance) == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_NO_INSTANCE);
    return NPERR_GENERIC_ERROR;
  }
  return NPERR_NO_ERROR;
}

}  // namespace

NPError NPP_Initialize() {
  LB_ASSERT_MAIN_THREAD();
  appkit::AutoreleasePool pool;
  SocketDebug::print("NPP_Initialize");
  CPluginManager* manager = CPluginManager::GetInstance();
  const std::string folder = manager->GetPluginPath();
  // Goes straight to standard output, so the path appears even in editions whose SocketDebug
  // prints nothing.
  printf("NPP_Initialize---plugin path:%s\n", folder.c_str());
  CMediaLinkDso* engine = manager->GetMediaLinkDso();
  // The engine gets the plug-in's folder and is initialised before the callbacks are registered on
  // it.
  engine->InitLib(folder.c_str());
  RegisterEngineCallbacks(*engine);
  SocketDebug::print("NPP_Initialize end");
  return NPERR_NO_ERROR;
}

void NPP_Shutdown() {
  LB_ASSERT_MAIN_THREAD();
  SocketDebug::print("NPP_Shutdown");
  // The engine is ended before the shared full-screen window is dropped.
  CPluginManager::GetInstance()->GetMediaLinkDso()->FiniLib();
  FullScreenWindow::purgeSharedInstance();
}

NPError NPP_New(NPMIMEType /*pluginType*/, NPP instance, uint16_t /*mode*/, int16_t argc, char* argn[], char* argv[],
                NPSavedData* /*saved*/) {
  LB_ASSERT_MAIN_THREAD();
  appkit::AutoreleasePool pool;
  SocketDebug::print("NPP_New");
  if (instance == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_NO_INSTANCE);
    return NPERR_INVALID_INSTANCE_ERROR;
  }
  // Settled before anything is created, so a refusal leaves nothing to clean up. The event model
  // is not asked for when the drawing model fails.
  if (!ChooseDrawingModel(instance) || !ChooseEventModel(instance)) {
    return NPERR_INCOMPATIBLE_VERSION_ERROR;
  }
  CPluginManager* manager = CPluginManager::GetInstance();
  CLensBridge* bridge = static_cast<CLensBridge*>(manager->CreatePluginInstance(instance));
  if (bridge == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_NO_OBJECT);
    return NPERR_OUT_OF_MEMORY_ERROR;
  }
  if (!bridge->Setup()) {
    // The instance must be destroyed here: pdata is not set yet, so NPP_Destroy could not find it
    // later.
    manager->DestroyPluginInstance(bridge);
    SocketDebug::print("NPP_New---setup failed");
    return NPERR_MODULE_LOAD_FAILED_ERROR;
  }
  bridge->SetPluginProperty(argc, argn, argv);
  const char* userAgent = NPN_UserAgent(instance);
  // NPN_UserAgent gives null when the browser has no such entry, hence the empty text in its
  // place.
  manager->SetUserAgent(userAgent == nullptr ? "" : userAgent);
  // Set last, so the other calls find the instance only once it is set up and has its properties.
  // The failure paths above leave pdata alone.
  instance->pdata = bridge;
  SocketDebug::print("NPP_New end");
  return NPERR_NO_ERROR;
}

NPError NPP_Destroy(NPP instance, NPSavedData** /*save*/) {
  LB_ASSERT_MAIN_THREAD();
  appkit::AutoreleasePool pool;
  SocketDebug::print("NPP_Destroy");
  if (instance == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_NO_INSTANCE);
    return NPERR_INVALID_INSTANCE_ERROR;
  }
  // An instance whose NPP_New failed has no object here, and destroying it still counts as
  // success.
  if (CLensBridge* bridge = InstanceOf(instance)) {
    // Shutdown runs while the object still exists; the manager destroys it afterwards.
    bridge->Shutdown();
    CPluginManager::GetInstance()->DestroyPluginInstance(bridge);
    // Without this a late call with the same record would reach a destroyed object; now
    // CheckInstance and NPP_HandleEvent see null.
    instance->pdata = nullptr;
  }
  SocketDebug::print("NPP_Destroy end");
  return NPERR_NO_ERROR;
}

NPError NPP_SetWindow(NPP instance, NPWindow* window) {
  LB_ASSERT_MAIN_THREAD();
  appkit::AutoreleasePool pool;
  SocketDebug::print("NPP_SetWindow");
  NPError checked = CheckInstance(instance);
  if (checked != NPERR_NO_ERROR) {
    return checked;
  }
  // A null window is refused with the same last error as a missing instance, and SetNPWindow is
  // not called.
  if (window == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_NO_INSTANCE);
    return NPERR_GENERIC_ERROR;
  }
  InstanceOf(instance)->SetNPWindow(window);
  return NPERR_NO_ERROR;
}

NPError NPP_NewStream(NPP /*instance*/, NPMIMEType /*type*/, NPStream* /*stream*/, NPBool /*seekable*/,
                      uint16_t* /*stype*/) {
  // Refuses any stream the browser offers, whatever the instance.
  return NPERR_INVALID_INSTANCE_ERROR;
}

NPError NPP_DestroyStream(NPP /*instance*/, NPStream* /*stream*/, NPReason /*reason*/) {
  return NPERR_INVALID_INSTANCE_ERROR;
}

void NPP_StreamAsFile(NPP /*instance*/, NPStream* /*stream*/, const char* /*fname*/) {}

// Zero tells the browser that no bytes can be taken now.
int32_t NPP_WriteReady(NPP /*instance*/, NPStream* /*stream*/) { return 0; }

int32_t NPP_Write(NPP /*instance*/, NPStream* /*stream*/, int32_t /*offset*/, int32_t /*len*/, void* /*buffer*/) {
  return NPERR_INVALID_INSTANCE_ERROR;
}

void NPP_Print(NPP /*instance*/, NPPrint* /*platformPrint*/) {}

// The browser is told that no event was handled, whatever the instance did with it.
int16_t NPP_HandleEvent(NPP instance, void* event) {
  LB_ASSERT_MAIN_THREAD();
  appkit::AutoreleasePool pool;
  if (instance == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_NO_INSTANCE);
    return 0;
  }
  // A record without an object drops the event silently, while a null record above also sets the
  // last error.
  if (CLensBridge* bridge = InstanceOf(instance)) {
    bridge->HandleNPEvent(event);
  }
  return 0;
}

void NPP_URLNotify(NPP /*instance*/, const char* /*url*/, NPReason /*reason*/, void* /*notifyData*/) {}

NPError NPP_GetValue(NPP instance, NPPVariable variable, void* value) {
  LB_ASSERT_MAIN_THREAD();
  appkit::AutoreleasePool pool;
  SocketDebug::print("NPP_GetValue---variable:%d", static_cast<int>(variable));
  switch (variable) {
    // The name and the description need no instance, so the browser may ask for them with a null
    // one.
    case NPPVpluginNameString:
      *static_cast<const char**>(value) = g_szPluginName;
      return NPERR_NO_ERROR;
    case NPPVpluginDescriptionString:
      *static_cast<const char**>(value) = g_szPluginDescription;
      return NPERR_NO_ERROR;
    case NPPVpluginScriptableNPObject: {
      NPError checked = CheckInstance(instance);
      if (checked == NPERR_NO_ERROR) {
        *static_cast<NPObject**>(value) = InstanceOf(instance)->GetScriptableObject();
      }
      // On failure value stays unwritten, so the browser must go by the error code.
      return checked;
    }
    case NPPVpluginCoreAnimationLayer: {
      NPError checked = CheckInstance(instance);
      if (checked == NPERR_NO_ERROR) {
        appkit::Layer* layer = InstanceOf(instance)->GetPluginLayer();
        // The browser receives a reference of its own to release; without the retain, its release
        // would take away the one the instance relies on.
        layer->retain();
        *static_cast<appkit::Layer**>(value) = layer;
      }
      return checked;
    }
    default:
      return NPERR_GENERIC_ERROR;
  }
}

NPError NPP_SetValue(NPP instance, NPNVariable /*variable*/, void* /*value*/) {
  LB_ASSERT_MAIN_THREAD();
  if (instance == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_NO_INSTANCE);
    return NPERR_INVALID_INSTANCE_ERROR;
  }
  // Accepts any variable and ignores it; pdata is not looked at, so a record without an object
  // also gets success.
  return NPERR_NO_ERROR;
}
