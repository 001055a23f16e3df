/*
 * Converts between window pixels and normalised coordinates and supplies the limits and moves that
 * snap shapes need. The functions keep no state, and both conversions test for a zero side before
 * they calculate.
 */
#include "DrawCoordinates.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace DrawCoordinates {

namespace {

// 2^31: the first value above INT_MAX; -2^31 is INT_MIN exactly.
constexpr double kIntLimit = 2147483648.0;

bool HasZeroSide(unsigned width, unsigned height) { return width == 0 || height == 0; }

}  // namespace

int TruncateToInt(double value) {
  if (!std::isfinite(value)) {
    return 0;
  }
  // A double outside the int range has no defined cast, so both ends are handled first. Exactly
  // -2^31 fits and goes through the cast.
  if (value >= kIntLimit) {
    return INT_MAX;
  }
  if (value < -kIntLimit) {
    return INT_MIN;
  }
  return static_cast<int>(value);
}

_MX_SnapPoint WindowToSnapPoint(DrawPoint const& point, unsigned width, unsigned height) {
  if (HasZeroSide(width, height)) {
    return {0.0f, 0.0f};
  }
  return {static_cast<float>(point.x) / static_cast<float>(width),
          static_cast<float>(point.y) / static_cast<float>(height)};
}

DrawPoint SnapPointToWindowPos(_MX_SnapPoint const& point, unsigned width, unsigned height) {
  if (HasZeroSide(width, height)) {
    return {};
  }
  // A width of 101 and an x of 0.5 give 50.5, truncated to 50.
  return {TruncateToInt(static_cast<float>(width) * point.x), TruncateToInt(static_cast<float>(height) * point.y)};
}

float SnapDistance(_MX_SnapPoint const& a, _MX_SnapPoint const& b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

MX_SnapColor ClampSnapColor(int r, int g, int b) {
  // Negative parts also become 255, not 0: (-5, 300, 20) gives (255, 255, 20).
  auto part = [](int value) { return value < 0 || value > 255 ? 255 : value; };
  return {part(r), part(g), part(b)};
}

unsigned LimitPointCount(int maximum, unsigned capacity) {
  return maximum < 0 || static_cast<unsigned>(maximum) > capacity ? capacity : static_cast<unsigned>(maximum);
}

bool MoveOutline(_MX_SnapPoint* points, _MX_SnapPoint const* origin, int count, _MX_SnapPoint const& delta, float low,
                 float high) {
  // Both comparisons are false for NaN, so such a coordinate never counts as outside.
  auto outside = [low, high](float value) { return value < low || value > high; };
  // A negative count gives an empty range. Neither axis is then held back, and the result is true
  // with nothing written.
  _MX_SnapPoint const* const end = origin + std::max(count, 0);
  const bool xMoves = std::none_of(origin, end, [&](_MX_SnapPoint const& p) { return outside(p.x + delta.x); });
  const bool yMoves = std::none_of(origin, end, [&](_MX_SnapPoint const& p) { return outside(p.y + delta.y); });
  if (!xMoves && !yMoves) {
    return false;
  }
  for (int index = 0; index < count; ++index) {
    if (xMoves) {
      // Computed from origin, so delta is the whole move and repeated calls do not add up.
      points[index].x = origin[index].x + delta.x;
    }
    if (yMoves) {
      points[index].y = origin[index].y + delta.y;
    }
  }
  return true;
}

}  // namespace DrawCoordinates
