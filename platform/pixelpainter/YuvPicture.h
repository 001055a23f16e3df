#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ResampleTaps.h"

// A part of a packed YUV 4:2:2 frame (PixelPainter.h).
struct YuvArea {
  unsigned int left;
  unsigned int top;
  unsigned int width;
  unsigned int height;
};

inline bool operator==(const YuvArea& a, const YuvArea& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// Draws areas of frames at an output size on the CPU: each output pixel is resampled at its centre
// (ResampleTaps.h), luma and chroma alike, and converted to RGBA; an area shown one to one in both
// directions is converted pixel by pixel, each pixel with its own pair's U and V. It works row by
// row at the output's size: what it keeps follows the output, whatever the frame's size.
class YuvResampler {
 public:
  // The area of a frame `frameWidth` pixels wide as width x height RGBA pixels (opaque), rows top
  // first; the caller has checked that the frame holds the area. Valid until the next call. Throws
  // std::bad_alloc where the pixels cannot be held; the next call starts afresh.
  const uint8_t* Resample(const uint8_t* frame, unsigned int frameWidth, const YuvArea& area, unsigned int width,
                          unsigned int height);

 private:
  // One source row resampled along the output's columns: Y, U and V of 8 fraction bits (at most
  // 255 << 8, so 16 bits hold them).
  struct Row {
    unsigned int source = ~0u;
    std::vector<uint16_t> y, u, v;
  };
  // The taps of one axis as plain arrays, for loops the compiler vectorises: pixels (or pairs) of a
  // row and the second's weight.
  struct Taps {
    std::vector<uint32_t> first, second;
    std::vector<uint16_t> weight;
    void Assign(const std::vector<Tap>& taps);
  };
  void Plan(const YuvArea& area, unsigned int width, unsigned int height);
  const Row& RowOf(const uint8_t* frame, unsigned int frameWidth, unsigned int source, unsigned int keep);
  void Fill(Row& row, const uint8_t* frame, unsigned int frameWidth, unsigned int source) const;
  void Convert(const uint8_t* frame, unsigned int frameWidth, const YuvArea& area);

  YuvArea m_area{};
  unsigned int m_width = 0;
  unsigned int m_height = 0;
  Taps m_columns, m_chroma;
  std::vector<Tap> m_rows;
  std::array<Row, 2> m_cache;
  std::vector<uint32_t> m_rgba;
};
