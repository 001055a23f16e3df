/*
 * Renders the moving colour bars as RGB or packed YUV bytes, encodes RGB pictures as JPEG or BMP
 * in memory, and puts finished bytes on disk under a new name. Both renderers pick bars through
 * SimBarInSlot with the same play, frame and slot, so a capture and a decoded frame show the same
 * bars. The encoders expect tightly packed RGB rows, top first, of exactly the given width and
 * height.
 */
#include "SimCapture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
// libjpeg's header needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "SimPattern.h"

namespace {

constexpr int kJpegQuality = 90;
// 14 bytes of file header plus the 40 of BITMAPINFOHEADER; the pixels start right after.
constexpr unsigned int kBmpHeaderBytes = 54;

// Writes the lowest byte first whatever the host's byte order; `out` must already reach `at +
// bytes`.
void PutLittle(std::vector<unsigned char>& out, std::size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
  }
}

bool WriteAll(int fd, const std::vector<unsigned char>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // write() may take only part of the bytes, so the loop goes on from `done`; a result of 0
    // counts as failure, which rules out an endless loop.
    if (n <= 0) {
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A picture whose rows are all `row`.
std::vector<unsigned char> RepeatedRow(const std::vector<unsigned char>& row, unsigned int height) {
  std::vector<unsigned char> picture;
  picture.reserve(row.size() * height);
  for (unsigned int y = 0; y < height; ++y) {
    picture.insert(picture.end(), row.begin(), row.end());
  }
  return picture;
}

struct SimVideoColor {
  unsigned char y, u, v;
};

// The weights are scaled by 256; adding 128 before the shift rounds to nearest. White gives (220 *
// 255 + 128) >> 8 = 219, plus 16 is 235, the top of the luma range. Chroma sums can be negative
// and rely on the arithmetic shift.
unsigned char VideoRange(int weighted, int offset) {
  return static_cast<unsigned char>(((weighted + 128) >> 8) + offset);
}

// The colour of pixel `x` of a row, BT.601 video range.
SimVideoColor VideoColorAt(int play, unsigned int frame, unsigned int x, unsigned int width) {
  // Multiplying before dividing spreads the slots evenly over the width, and x < width keeps the
  // slot below kSimBarCount.
  const SimBarColor color = SimBarInSlot(play, frame, x * kSimBarCount / width);
  const int r = SimColorByte(color.red), g = SimColorByte(color.green), b = SimColorByte(color.blue);
  return {VideoRange(66 * r + 129 * g + 25 * b, 16), VideoRange(-38 * r - 74 * g + 112 * b, 128),
          VideoRange(112 * r - 94 * g - 18 * b, 128)};
}

}  // namespace

std::vector<unsigned char> SimPatternPicture(int play, unsigned int frame, unsigned int width, unsigned int height) {
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  for (unsigned int x = 0; x < width; ++x) {
    const SimBarColor color = SimBarInSlot(play, frame, x * kSimBarCount / width);
    row[3 * x] = SimColorByte(color.red);
    row[3 * x + 1] = SimColorByte(color.green);
    row[3 * x + 2] = SimColorByte(color.blue);
  }
  return RepeatedRow(row, height);
}

std::vector<unsigned char> SimPatternYuvFrame(int play, unsigned int frame, unsigned int width, unsigned int height) {
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 2);
  for (unsigned int x = 0; x < width; ++x) {
    const SimVideoColor pixel = VideoColorAt(play, frame, x, width);
    const bool left = x % 2 == 0;
    // An odd pixel stores its own Y but the V of its left neighbour, so a bar edge inside a pair
    // changes only the luma there. For x = 5, byte 10 is Y of pixel 5 and byte 11 is V of pixel 4.
    const SimVideoColor pairLeft = left ? pixel : VideoColorAt(play, frame, x - 1, width);
    row[2 * x] = pixel.y;
    row[2 * x + 1] = left ? pairLeft.u : pairLeft.v;
  }
  return RepeatedRow(row, height);
}

std::vector<unsigned char> SimEncodeJpeg(const std::vector<unsigned char>& rgb, unsigned int width,
                                         unsigned int height) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // Starting from null and 0 makes libjpeg allocate the output itself and grow it as needed; the
  // caller then owns it and must free it.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kJpegQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const std::size_t stride = static_cast<std::size_t>(width) * 3;
  // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<unsigned char*>(rgb.data() + info.next_scanline * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  // Must come before the copy: finishing flushes the last bytes and sets the final `buffer` and
  // `size`.
  jpeg_finish_compress(&info);
  std::vector<unsigned char> jpeg(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return jpeg;
}

std::vector<unsigned char> SimEncodeBmp(const std::vector<unsigned char>& rgb, unsigned int width,
                                        unsigned int height) {
  // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and gets 16.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  const std::size_t pixelBytes = stride * height;
  // The zero fill supplies the row padding and the header fields not set below, among them
  // compression 0 for plain pixels.
  std::vector<unsigned char> bmp(kBmpHeaderBytes + pixelBytes, 0);
  bmp[0] = 'B';
  bmp[1] = 'M';
  PutLittle(bmp, 2, static_cast<uint32_t>(bmp.size()), 4);
  PutLittle(bmp, 10, kBmpHeaderBytes, 4);
  PutLittle(bmp, 14, 40, 4);  // BITMAPINFOHEADER
  PutLittle(bmp, 18, width, 4);
  PutLittle(bmp, 22, height, 4);
  PutLittle(bmp, 26, 1, 2);   // planes
  PutLittle(bmp, 28, 24, 2);  // bits per pixel
  PutLittle(bmp, 34, static_cast<uint32_t>(pixelBytes), 4);
  PutLittle(bmp, 38, 2835, 4);  // 72 dots per inch, in dots per metre
  PutLittle(bmp, 42, 2835, 4);
  for (unsigned int y = 0; y < height; ++y) {
    // A positive height in the header means rows are stored bottom first, so the last source row
    // is written first; each pixel also turns from RGB to BGR.
    const unsigned char* source = rgb.data() + static_cast<std::size_t>(height - 1 - y) * width * 3;
    unsigned char* target = bmp.data() + kBmpHeaderBytes + y * stride;
    for (unsigned int x = 0; x < width; ++x) {
      target[3 * x] = source[3 * x + 2];
      target[3 * x + 1] = source[3 * x + 1];
      target[3 * x + 2] = source[3 * x];
    }
  }
  return bmp;
}

bool SimWriteNewFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  // The temporary file sits beside the target because link() cannot cross file systems.
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    return false;
  }
  // Syncing before the link means the final name appears only once the content is written out;
  // close runs even after a failed write, so the descriptor is released either way.
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  // link() refuses an existing name, so the picture never replaces another file.
  const bool placed = written && closed && ::link(temporary.c_str(), path.c_str()) == 0;
  ::unlink(temporary.c_str());
  return placed;
}
