#pragma once

#include <cstdint>
#include <vector>

// A part of a packed YUV 4:2:2 frame (PixelPainter.h) as RGBA pixels.
struct YuvArea {
  unsigned int left;
  unsigned int top;
  unsigned int width;
  unsigned int height;
};

// The area of a frame `frameWidth` pixels wide, rows top first, as RGBA bytes (opaque); the caller
// has checked that the frame holds the area.
std::vector<uint8_t> YuvAreaToRgba(const uint8_t* frame, unsigned int frameWidth, const YuvArea& area);
