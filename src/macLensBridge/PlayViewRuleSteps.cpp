/*
 * Turns one play's stored overlay settings into engine calls. The fire values are first put into a
 * table of sub-switches, which is then sent part by part.
 */
#include "PlayViewRuleSteps.h"

#include "LocalConfig.h"
#include "MediaLinkDso.h"

void EnableAnalysisOverlays(CMediaLinkDso& engine, int play, const CLocalConfig& settings) {
  // Only mode 1 switches both kinds on; 0, 2 or a negative mode switches them off.
  const int ivs = settings.GetIVSMode() == 1 ? 1 : 0;
  engine.EnableIVS(play, kIvsRules, ivs);
  engine.EnableIVS(play, kIvsTargets, ivs);
  engine.EnableIVS(play, kOsdPosition, settings.GetPosMode() == 1 ? 1 : 0);
  engine.EnableIVS(play, kOsdPicture, settings.GetPicMode() == 1 ? 1 : 0);
}

std::array<OverlayPart, 4> FireOverlayParts(const CLocalConfig& settings) {
  const int* fire = settings.GetFireOSD();
  // The settings' order differs from the sub-switches' order: fire[1] goes out last, under 8, and
  // fire[2] second, under 2.
  return {{{1, fire[0]}, {2, fire[2]}, {4, fire[3]}, {8, fire[1]}}};
}

void RenderFireOverlay(CMediaLinkDso& engine, int play, const CLocalConfig& settings) {
  for (const auto& [sub, value] : FireOverlayParts(settings)) {
    engine.RenderPrivateDataEx(play, kFire, sub, value);
  }
}
