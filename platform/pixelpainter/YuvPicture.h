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

// The area of a frame `frameWidth` pixels wide, rows top first, as RGBA bytes (opaque) into `rgba`,
// which grows to the area's size and is kept for the next picture; the caller has checked that the
// frame holds the area. This is the conversion where no program converts while drawing.
void YuvAreaToRgba(const uint8_t* frame, unsigned int frameWidth, const YuvArea& area, std::vector<uint8_t>& rgba);
