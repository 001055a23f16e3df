#include "SimPattern.h"

#include <cmath>

namespace {

// Fully saturated and bright, hue 0 to 1.
SimBarColor FromHue(float hue) {
  const float sector = hue * 6.0f;
  const auto whole = static_cast<int>(sector) % 6;
  const float rising = sector - std::floor(sector);
  const float falling = 1.0f - rising;
  switch (whole) {
    case 0:
      return {1, rising, 0};
    case 1:
      return {falling, 1, 0};
    case 2:
      return {0, 1, rising};
    case 3:
      return {0, falling, 1};
    case 4:
      return {rising, 0, 1};
    default:
      return {1, 0, falling};
  }
}

// The hue of a bar: the bars go round the colour circle, starting where the play's handle puts
// them (steps of the golden ratio keep the starts of neighbouring handles far apart).
SimBarColor ColorOfBar(int play, unsigned int bar) {
  constexpr float kGoldenStep = 0.618034f;
  const float start = std::fmod(static_cast<float>(play) * kGoldenStep, 1.0f);
  const float hue = std::fmod(start + static_cast<float>(bar) / kSimBarCount, 1.0f);
  return FromHue(hue < 0 ? hue + 1.0f : hue);
}

}  // namespace

SimBarColor SimBarInSlot(int play, unsigned int frame, unsigned int slot) {
  return ColorOfBar(play, (slot + frame % kSimBarCount) % kSimBarCount);
}

unsigned char SimColorByte(float channel) {
  const float clamped = channel < 0 ? 0 : (channel > 1 ? 1 : channel);
  return static_cast<unsigned char>(std::lround(clamped * 255.0f));
}
