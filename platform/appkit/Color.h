// Color: an immutable RGBA colour object (Core Graphics' CGColor in the
// generic RGB space), reference-counted like every appkit object.
//
// Components are kept in 0..1: genericRGB() clamps each one and turns NaN into 0.
// clear() and black() are the constant colours; they are never freed, so a
// caller may retain and release them like any other colour.
#pragma once

#include "Object.h"

namespace appkit {

class APPKIT_API Color final : public Object {
 public:
  static Ref<Color> genericRGB(double red, double green, double blue, double alpha);
  static Color* clear();
  static Color* black();

  double red() const noexcept { return m_red; }
  double green() const noexcept { return m_green; }
  double blue() const noexcept { return m_blue; }
  double alpha() const noexcept { return m_alpha; }

 private:
  Color(double red, double green, double blue, double alpha);
  ~Color() override = default;

  const double m_red;
  const double m_green;
  const double m_blue;
  const double m_alpha;
};

}  // namespace appkit
