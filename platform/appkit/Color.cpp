/*
 * Makes immutable colours whose components are brought into 0..1 on construction, either as new
 * counted objects or as two shared constants.
 */
#include "Color.h"

#include <algorithm>
#include <cmath>

namespace appkit {
namespace {

// NaN needs its own test because it compares false with both bounds, so clamp would hand it back
// unchanged.
double unitComponent(double value) { return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0); }

}  // namespace

Color::Color(double red, double green, double blue, double alpha)
    : m_red(unitComponent(red)),
      m_green(unitComponent(green)),
      m_blue(unitComponent(blue)),
      m_alpha(unitComponent(alpha)) {}

Ref<Color> Color::genericRGB(double red, double green, double blue, double alpha) {
  return Ref<Color>::adopt(new Color(red, green, blue, alpha));
}

// The constants keep their first reference for the life of the process.
Color* Color::clear() {
  static Color* const constant = new Color(0, 0, 0, 0);
  return constant;
}

Color* Color::black() {
  static Color* const constant = new Color(0, 0, 0, 1);
  return constant;
}

}  // namespace appkit
