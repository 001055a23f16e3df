#include "YuvPicture.h"

#include <cstddef>

namespace {

// The last pixel of a row of odd width has no V byte of its own: it is shown grey-balanced.
constexpr uint8_t kNeutralChroma = 128;

uint8_t ClampByte(int value) { return static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value)); }

// BT.601 video range to full-range RGB, in fixed point of 8 fraction bits, rounded.
void YuvToRgba(int y, int u, int v, uint8_t* rgba) {
  const int luma = 298 * (y - 16) + 128;
  const int cb = u - 128;
  const int cr = v - 128;
  rgba[0] = ClampByte((luma + 409 * cr) >> 8);
  rgba[1] = ClampByte((luma - 100 * cb - 208 * cr) >> 8);
  rgba[2] = ClampByte((luma + 516 * cb) >> 8);
  rgba[3] = 255;
}

}  // namespace

void YuvAreaToRgba(const uint8_t* frame, unsigned int frameWidth, const YuvArea& area, std::vector<uint8_t>& rgba) {
  const std::size_t size = static_cast<std::size_t>(area.width) * area.height * 4;
  if (rgba.size() < size) {
    rgba.resize(size);
  }
  uint8_t* out = rgba.data();
  for (unsigned int row = area.top; row < area.top + area.height; ++row) {
    const uint8_t* line = frame + static_cast<std::size_t>(row) * frameWidth * 2;
    for (unsigned int column = area.left; column < area.left + area.width; ++column, out += 4) {
      const uint8_t* pair = line + static_cast<std::size_t>(column / 2) * 4;
      const bool wholePair = column / 2 * 2 + 1 < frameWidth;
      YuvToRgba(pair[(column % 2) * 2], wholePair ? pair[1] : kNeutralChroma, wholePair ? pair[3] : kNeutralChroma,
                out);
    }
  }
}
