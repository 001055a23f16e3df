// Points, sizes and rectangles in points (Core Graphics' CGPoint, CGSize, CGRect).
//
// Geometry follows the target platform: in a layer's coordinates the origin is
// the bottom-left corner and y grows upwards. A point is one pixel here.
#pragma once

namespace appkit {

using Float = double;

struct Point {
  Float x = 0;
  Float y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  Float width = 0;
  Float height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  Point origin;
  Size size;

  Float minX() const { return origin.x; }
  Float minY() const { return origin.y; }
  Float maxX() const { return origin.x + size.width; }
  Float maxY() const { return origin.y + size.height; }
  Float width() const { return size.width; }
  Float height() const { return size.height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

constexpr Rect makeRect(Float x, Float y, Float width, Float height) { return Rect{{x, y}, {width, height}}; }

}  // namespace appkit
