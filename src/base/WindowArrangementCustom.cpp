/*
 * Scales a custom window's fractions to an area and turns its z index into a layer position.
 */
#include "WindowArrangementCustom.h"

#include "DrawCoordinates.h"

namespace WindowArrangement {

namespace {

using DrawCoordinates::TruncateToInt;

constexpr float kZeroZIndexPosition = 100.0f;

}  // namespace

WindowFrame CustomWindowFrame(CustomWindow const& window, int areaWidth, int areaHeight) {
  const float width = static_cast<float>(areaWidth);
  const float height = static_cast<float>(areaHeight);
  return {TruncateToInt(width * window.x), TruncateToInt(height * window.y), TruncateToInt(width * window.width),
          TruncateToInt(height * window.height)};
}

// A z index of 0 gets a greater position than 1 to 99 and the same one as 100.
float CustomWindowZPosition(int zIndex) { return zIndex == 0 ? kZeroZIndexPosition : static_cast<float>(zIndex); }

}  // namespace WindowArrangement
