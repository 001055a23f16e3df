#include "LocalConfig.h"
#include "MediaLinkDso.h"
#include "PlayView.h"
#include "PlayViewRuleSteps.h"
#include "PluginManager.h"

// The recorder edition switches the four smart-analysis kinds and asks for the fire overlay's parts
// through a slot that its engine table leaves empty, so every play start ends with
// PLUGIN_ERROR_NO_ENGINE_FUNCTION (600).
void PlayView::SetRuleInfoParam() {
  CMediaLinkDso& engine = MediaLinkEngine();
  const CLocalConfig& settings = *CPluginManager::GetInstance()->GetLocalConfig();
  EnableAnalysisOverlays(engine, playID, settings);
  RenderFireOverlay(engine, playID, settings);
}
