#include "EngineCallbacks.h"

#include "MediaLinkDso.h"
#include "PluginManager.h"

// The camera edition takes the engine's messages, its fisheye information and its HTTP answers.
void RegisterEngineCallbacks(CMediaLinkDso& engine) {
  engine.SetMessageHandler(CPluginManager::MXMessageHandler, nullptr);
  engine.SetFishInfoMessageCallBack(CPluginManager::MXMessageCallBack);
  engine.SetHttpRequestCallBack(CPluginManager::MXHttpRequestCallBack);
}
