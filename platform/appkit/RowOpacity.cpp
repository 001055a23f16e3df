/*
 * Sorts each row of an image by its alpha bytes and joins neighbouring rows of one kind into runs,
 * so a uniform image yields a single run.
 */
#include "RowOpacity.h"

#include <array>
#include <bit>
#include <cstring>

namespace appkit {
namespace {

constexpr std::size_t kPixelBytes = 4;
// The alpha bytes of two pixels read as one 64-bit word.
constexpr std::uint64_t kAlphaBytes =
    std::bit_cast<std::uint64_t>(std::array<std::uint8_t, 8>{0, 0, 0, 255, 0, 0, 0, 255});

RowKind kindOf(const std::uint8_t* row, std::size_t count) {
  // These starting values leave the first AND and OR unchanged; a row of no pixels counts as
  // opaque.
  std::uint64_t all = ~std::uint64_t{0};
  std::uint64_t any = 0;
  std::size_t x = 0;
  for (; x + 2 <= count; x += 2) {
    std::uint64_t pair;
    std::memcpy(&pair, row + x * kPixelBytes, sizeof pair);
    all &= pair;
    any |= pair;
  }
  if (x < count) {
    std::uint32_t last;
    std::memcpy(&last, row + x * kPixelBytes, sizeof last);
    // An odd last pixel fills both halves, so the two-pixel mask still fits.
    const std::uint64_t twice = (std::uint64_t{last} << 32) | last;
    all &= twice;
    any |= twice;
  }
  // Alphas 255 and 128 give AND 128 and OR 255: neither opaque nor clear, so mixed.
  if ((all & kAlphaBytes) == kAlphaBytes) return RowKind::Opaque;
  return (any & kAlphaBytes) == 0 ? RowKind::Clear : RowKind::Mixed;
}

}  // namespace

RowOpacity RowOpacity::of(const Image& image) {
  RowOpacity opacity;
  opacity.m_known = true;
  const auto width = static_cast<std::size_t>(image.width());
  for (int y = 0; y < image.height(); ++y) {
    opacity.addRow(y, kindOf(image.bytes().data() + static_cast<std::size_t>(y) * width * kPixelBytes, width));
  }
  return opacity;
}

RowOpacity RowOpacity::allClear(int height) {
  RowOpacity opacity;
  opacity.m_known = true;
  if (height > 0) opacity.m_runs.push_back({0, height, RowKind::Clear});
  return opacity;
}

void RowOpacity::addRow(int y, RowKind kind) {
  // Rows must come in order without gaps, as a run grows by moving its bottom: opaque, opaque,
  // clear gives [0, 2) and [2, 3).
  if (m_runs.empty() || m_runs.back().kind != kind) {
    m_runs.push_back({y, y + 1, kind});
  } else {
    m_runs.back().bottom = y + 1;
  }
}

}  // namespace appkit
