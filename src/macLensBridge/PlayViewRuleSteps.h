#pragma once

#include <array>

// The steps of a view's analysis-overlay settings that every edition's SetRuleInfoParam
// (PlayViewRuleInfo.cpp) takes from the settings in the same way.

class CLocalConfig;
class CMediaLinkDso;

// Analysis-overlay kinds.
enum PlayOverlayKind : int {
  kIvsRules = 1,
  kIvsTargets = 2,
  kOsdPosition = 4,
  kOsdPicture = 8,
  kFire = 16,
  kTemperature = 32
};

// The rules and targets by the IVS mode, the position and picture texts by their flags.
void EnableAnalysisOverlays(CMediaLinkDso& engine, int play, const CLocalConfig& settings);

// One part of an analysis overlay: its sub-switch and the value the settings give it.
struct OverlayPart {
  int sub;
  int value;
  bool operator==(const OverlayPart&) const = default;
};

// The four parts of the fire overlay in the order they are asked for: box, maximum temperature,
// its position, distance.
std::array<OverlayPart, 4> FireOverlayParts(const CLocalConfig& settings);
void RenderFireOverlay(CMediaLinkDso& engine, int play, const CLocalConfig& settings);
