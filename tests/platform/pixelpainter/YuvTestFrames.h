#pragma once

// Packed YUV 4:2:2 test frames (Y0 U Y1 V, BT.601 video range) in four colours, one a quadrant,
// computed in floating point independently of the render library.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Image.h"

namespace yuv_test {

// The picture's quadrants, top left, top right, bottom left, bottom right.
enum Quadrant { kTopLeft, kTopRight, kBottomLeft, kBottomRight };
inline const std::array<appkit::Pixel, 4> kQuadrantColours = {
    appkit::Pixel{220, 40, 40, 255}, appkit::Pixel{40, 200, 60, 255}, appkit::Pixel{50, 60, 210, 255},
    appkit::Pixel{230, 230, 230, 255}};

inline uint8_t VideoByte(double value) { return static_cast<uint8_t>(std::lround(value)); }

inline std::array<uint8_t, 3> ToYuv(const appkit::Pixel& colour) {
  const double r = colour.red / 255.0, g = colour.green / 255.0, b = colour.blue / 255.0;
  const double y = 0.299 * r + 0.587 * g + 0.114 * b;
  return {VideoByte(16 + 219 * y), VideoByte(128 + 224 * (b - y) / 1.772), VideoByte(128 + 224 * (r - y) / 1.402)};
}

// A frame of an even width, each quadrant in its colour.
inline std::vector<unsigned char> FourColourFrame(unsigned width, unsigned height) {
  std::vector<unsigned char> frame(static_cast<size_t>(width) * height * 2);
  for (unsigned row = 0; row < height; ++row) {
    for (unsigned pair = 0; pair < width / 2; ++pair) {
      const bool right = pair * 2 >= width / 2;
      const bool bottom = row >= height / 2;
      const auto [y, u, v] = ToYuv(kQuadrantColours[(bottom ? 2 : 0) + (right ? 1 : 0)]);
      unsigned char* out = &frame[(static_cast<size_t>(row) * width + pair * 2) * 2];
      out[0] = y;
      out[1] = u;
      out[2] = y;
      out[3] = v;
    }
  }
  return frame;
}

// Within 3 in each colour.
inline bool Near(const appkit::Pixel& actual, const appkit::Pixel& expected) {
  return std::abs(actual.red - expected.red) <= 3 && std::abs(actual.green - expected.green) <= 3 &&
         std::abs(actual.blue - expected.blue) <= 3;
}

}  // namespace yuv_test
