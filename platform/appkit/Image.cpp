/*
 * Holds RGBA pixels in one packed byte array and writes them out as a PNG file.
 */
#include "Image.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace appkit {
namespace {

// Encodes the rows into an open file; false when libpng refuses.
bool encodePNG(std::FILE* file, int width, int height, const std::vector<std::uint8_t>& bytes) {
  png_image header;
  std::memset(&header, 0, sizeof header);
  header.version = PNG_IMAGE_VERSION;
  header.width = static_cast<png_uint_32>(width);
  header.height = static_cast<png_uint_32>(height);
  header.format = PNG_FORMAT_RGBA;
  const bool written = png_image_write_to_stdio(&header, file, 0, bytes.data(), 0, nullptr) != 0;
  png_image_free(&header);
  return written;
}

}  // namespace

Image::Image(int width, int height) {
  // Leaves width, height and bytes at their empty defaults, so no pixel passes the bounds check.
  if (!isValidSize(width, height)) return;
  m_bytes.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  m_width = width;
  m_height = height;
}

Pixel Image::pixel(int x, int y) const noexcept {
  if (!contains(x, y)) return {};
  // In an image 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const std::uint8_t* p = m_bytes.data() + offset(x, y);
  return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Pixel value) noexcept {
  if (!contains(x, y)) return;
  std::uint8_t* p = m_bytes.data() + offset(x, y);
  p[0] = value.red;
  p[1] = value.green;
  p[2] = value.blue;
  p[3] = value.alpha;
}

bool Image::writePNG(const std::string& path) const {
  if (isEmpty() || path.empty()) return false;
  std::string temporary = path + ".XXXXXX";
  // Replaces the X's in the string itself, so the later rename and unlink use the real name.
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) return false;
  ::fchmod(descriptor, 0644);
  std::FILE* file = ::fdopen(descriptor, "wb");
  if (!file) {
    ::close(descriptor);
    ::unlink(temporary.c_str());
    return false;
  }
  bool written = encodePNG(file, m_width, m_height, m_bytes);
  // The flush and sync come before the old result in the condition, so they run even after a
  // failed encoding. Syncing before the rename keeps the target name from pointing at data not yet
  // on disk.
  written = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0 && written;
  // fclose also closes the descriptor and must run whatever happened before, hence its place ahead
  // of the old result.
  written = std::fclose(file) == 0 && written;
  if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

}  // namespace appkit
