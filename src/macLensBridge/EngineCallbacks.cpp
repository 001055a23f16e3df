#include "EngineCallbacks.h"

#include <EditionFeatures.h>

#include "MediaLinkDso.h"
#include "PluginManager.h"

// Every edition takes the engine's messages; its fisheye information and its HTTP answers only
// with those features, in that order.
void RegisterEngineCallbacks(CMediaLinkDso& engine) {
  engine.SetMessageHandler(CPluginManager::MXMessageHandler, nullptr);
#if LB_FEATURE_FISH_INFO
  engine.SetFishInfoMessageCallBack(CPluginManager::MXMessageCallBack);
#endif
#if LB_FEATURE_HTTP_REQUESTS
  engine.SetHttpRequestCallBack(CPluginManager::MXHttpRequestCallBack);
#endif
}
