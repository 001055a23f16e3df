#include "EngineCallbacks.h"

#include "MediaLinkDso.h"
#include "PluginManager.h"

// The recorder edition takes the engine's messages and its HTTP answers; fisheye information does
// not reach it.
void RegisterEngineCallbacks(CMediaLinkDso& engine) {
  engine.SetMessageHandler(CPluginManager::MXMessageHandler, nullptr);
  engine.SetHttpRequestCallBack(CPluginManager::MXHttpRequestCallBack);
}
