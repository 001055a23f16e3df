#include "EngineCallbacks.h"

#include "MediaLinkDso.h"
#include "PluginManager.h"

// The generic edition takes the engine's messages only: it asks for no HTTP answers and no fisheye
// information.
void RegisterEngineCallbacks(CMediaLinkDso& engine) { engine.SetMessageHandler(CPluginManager::MXMessageHandler, nullptr); }
