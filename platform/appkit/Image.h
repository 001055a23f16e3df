// Image: an RGBA picture of 8 bits a channel, rows stored top first (row 0 is
// the top row), as Compositor::snapshot() makes it and as PNG files hold it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AppKitExport.h"

namespace appkit {

struct Pixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

class APPKIT_API Image {
 public:
  // The largest width and height of an image (and of an OpenGL layer's buffer).
  static constexpr int kMaxSide = 16384;

  static constexpr bool isValidSize(int width, int height) noexcept {
    return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide;
  }
  // The side in whole pixels of a length in points, the fraction dropped; 0
  // for a length that gives no valid side (NaN, below 1, above kMaxSide).
  static constexpr int sideInPixels(double length) noexcept {
    return length >= 1 && length <= kMaxSide ? static_cast<int>(length) : 0;
  }

  Image() = default;
  // A transparent image; a side below 1 or above kMaxSide gives the empty image.
  Image(int width, int height);

  int width() const noexcept { return m_width; }
  int height() const noexcept { return m_height; }
  bool isEmpty() const noexcept { return m_width == 0; }

  // x from the left, y from the top; a pixel outside the image reads as transparent.
  Pixel pixel(int x, int y) const noexcept;
  // A pixel outside the image is ignored.
  void setPixel(int x, int y, Pixel value) noexcept;
  // Rows top first, 4 bytes a pixel in the order red, green, blue, alpha.
  const std::vector<std::uint8_t>& bytes() const noexcept { return m_bytes; }
  std::uint8_t* data() noexcept { return m_bytes.data(); }

  // Writes the image as an 8-bit RGBA PNG file, atomically: a temporary file
  // beside the target, then a rename. False (the old file left as it was) when
  // the image is empty or the file cannot be written.
  bool writePNG(const std::string& path) const;

 private:
  bool contains(int x, int y) const noexcept { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
  std::size_t offset(int x, int y) const noexcept {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4;
  }

  int m_width = 0;
  int m_height = 0;
  std::vector<std::uint8_t> m_bytes;
};

}  // namespace appkit
