// Replaced in the generic edition by editions/generic/PlayViewRuleInfo.cpp and in the recorder
// edition by editions/recorder/PlayViewRuleInfo.cpp.

#include "LocalConfig.h"
#include "MediaLinkDso.h"
#include "PlayView.h"
#include "PlayViewRuleSteps.h"
#include "PluginManager.h"

// The camera edition also switches the fire overlay as a whole and draws the temperature overlay
// and its private-data capture.
void PlayView::SetRuleInfoParam() {
  CMediaLinkDso& engine = MediaLinkEngine();
  const CLocalConfig& settings = *CPluginManager::GetInstance()->GetLocalConfig();
  EnableAnalysisOverlays(engine, playID, settings);

  const int* fire = settings.GetFireOSD();
  const bool anyFire = fire[0] != 0 || fire[1] != 0 || fire[2] != 0 || fire[3] != 0;
  engine.EnableIVS(playID, kFire, anyFire ? 1 : 0);
  RenderFireOverlay(engine, playID, settings);

  // Temperature: point, line, box.
  const int* temperature = settings.GetTEMOSD();
  const bool anyTemperature = temperature[0] != 0 || temperature[1] != 0 || temperature[2] != 0;
  engine.EnableIVS(playID, kTemperature, anyTemperature ? 1 : 0);
  const int temperatureSubs[][2] = {{1, temperature[2]}, {2, temperature[1]}, {4, temperature[0]}};
  for (const auto& [sub, value] : temperatureSubs) {
    engine.RenderPrivateDataEx(playID, kTemperature, sub, value);
  }

  engine.SetOverlayPriInfoFlag(playID, kTemperature, settings.GetPridataCapture()[0]);
}
