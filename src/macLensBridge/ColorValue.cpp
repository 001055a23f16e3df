/*
 * Turns a packed colour value into an opaque colour object, ignoring the value's top byte.
 */
#include "ColorValue.h"

namespace {

double Component(unsigned value, int shift) { return static_cast<double>((value >> shift) & 0xFFu) / 255.0; }

}  // namespace

appkit::Ref<appkit::Color> ColorFromValue(unsigned value) {
  return appkit::Color::genericRGB(Component(value, 0), Component(value, 8), Component(value, 16), 1.0);
}
