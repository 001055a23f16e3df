#include "LocalConfig.h"
#include "MediaLinkDso.h"
#include "PlayView.h"
#include "PluginManager.h"

// The generic edition asks only for the analysis overlay by the IVS mode, through a slot that its
// engine table leaves empty, so every play start ends with PLUGIN_ERROR_NO_ENGINE_FUNCTION (600).
void PlayView::SetRuleInfoParam() {
  const CLocalConfig& settings = *CPluginManager::GetInstance()->GetLocalConfig();
  MediaLinkEngine().EnableIVS(playID, settings.GetIVSMode() == 1 ? 1 : 0);
}
