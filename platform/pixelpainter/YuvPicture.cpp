#include "YuvPicture.h"

#include <algorithm>
#include <cstddef>

namespace {

// The last pixel of a row of odd width has no V byte of its own: it is shown grey-balanced.
constexpr int32_t kNeutralChroma = 128;
constexpr int kFraction = 8;

uint8_t ClampByte(int32_t value) { return static_cast<uint8_t>(std::min(std::max(value, 0), 255)); }

// BT.601 video range to full-range RGB from Y, U and V of 8 fraction bits, in fixed point of 8
// fraction bits, rounded: for whole values exactly the one-to-one conversion.
[[gnu::always_inline]] inline void YuvToRgba(int32_t y, int32_t u, int32_t v, uint8_t* rgba) {
  const int32_t luma = 298 * (y - (16 << kFraction)) + (128 << kFraction);
  const int32_t cb = u - (128 << kFraction);
  const int32_t cr = v - (128 << kFraction);
  constexpr int kShift = 8 + kFraction;
  rgba[0] = ClampByte((luma + 409 * cr) >> kShift);
  rgba[1] = ClampByte((luma - 100 * cb - 208 * cr) >> kShift);
  rgba[2] = ClampByte((luma + 516 * cb) >> kShift);
  rgba[3] = 255;
}

int32_t Blend(int32_t a, int32_t b, unsigned int weight) {
  return a * static_cast<int32_t>(kWholeWeight - weight) + b * static_cast<int32_t>(weight);
}

// Two rows' values of 8 fraction bits blended, rounded back to 8 fraction bits.
int32_t BlendRows(int32_t a, int32_t b, unsigned int weight) { return (Blend(a, b, weight) + 128) >> 8; }

}  // namespace

void YuvResampler::Plan(const YuvArea& area, unsigned int width, unsigned int height) {
  if (area == m_area && width == m_width && height == m_height) {
    return;
  }
  m_area = area;
  m_width = width;
  m_height = height;
  m_columns = LumaTaps(area.left, area.width, width);
  m_chroma = ChromaTaps(area.left, area.width, width);
  m_rows = LumaTaps(area.top, area.height, height);
  for (Row& row : m_cache) {
    row.source = ~0u;
    row.y.resize(width);
    row.u.resize(width);
    row.v.resize(width);
  }
  m_rgba.resize(static_cast<std::size_t>(width) * height * 4);
}

void YuvResampler::Fill(Row& row, const uint8_t* frame, unsigned int frameWidth, unsigned int source) const {
  const uint8_t* line = frame + static_cast<std::size_t>(source) * frameWidth * 2;
  // Only the last pair of a row of odd width lacks its V byte.
  const unsigned int wholePairs = frameWidth / 2;
  const bool allWhole = m_chroma.back().second < wholePairs && m_chroma.back().first < wholePairs;
  for (unsigned int column = 0; column < m_width; ++column) {
    const Tap& luma = m_columns[column];
    row.y[column] = Blend(line[luma.first * 2], line[luma.second * 2], luma.weight);
  }
  if (allWhole) {
    for (unsigned int column = 0; column < m_width; ++column) {
      const Tap& chroma = m_chroma[column];
      const uint8_t* first = line + chroma.first * 4;
      const uint8_t* second = line + chroma.second * 4;
      row.u[column] = Blend(first[1], second[1], chroma.weight);
      row.v[column] = Blend(first[3], second[3], chroma.weight);
    }
  } else {
    const auto chromaOf = [&](unsigned int pair, int offset) {
      return pair < wholePairs ? static_cast<int32_t>(line[pair * 4 + offset]) : kNeutralChroma;
    };
    for (unsigned int column = 0; column < m_width; ++column) {
      const Tap& chroma = m_chroma[column];
      row.u[column] = Blend(chromaOf(chroma.first, 1), chromaOf(chroma.second, 1), chroma.weight);
      row.v[column] = Blend(chromaOf(chroma.first, 3), chromaOf(chroma.second, 3), chroma.weight);
    }
  }
  row.source = source;
}

const YuvResampler::Row& YuvResampler::RowOf(const uint8_t* frame, unsigned int frameWidth, unsigned int source,
                                             unsigned int keep) {
  for (const Row& row : m_cache) {
    if (row.source == source) {
      return row;
    }
  }
  Row& free = m_cache[0].source == keep ? m_cache[1] : m_cache[0];
  Fill(free, frame, frameWidth, source);
  return free;
}

const std::vector<uint8_t>& YuvResampler::Resample(const uint8_t* frame, unsigned int frameWidth, const YuvArea& area,
                                                   unsigned int width, unsigned int height) {
  Plan(area, width, height);
  // A new frame: no row of the last one is kept.
  for (Row& row : m_cache) {
    row.source = ~0u;
  }
  for (unsigned int outputRow = 0; outputRow < height; ++outputRow) {
    const Tap& tap = m_rows[outputRow];
    const Row& upper = RowOf(frame, frameWidth, tap.first, tap.second);
    const Row& lower = RowOf(frame, frameWidth, tap.second, tap.first);
    uint8_t* out = m_rgba.data() + static_cast<std::size_t>(height - 1 - outputRow) * width * 4;
    if (tap.weight == 0) {
      for (unsigned int column = 0; column < width; ++column) {
        YuvToRgba(BlendRows(upper.y[column], upper.y[column], 0), BlendRows(upper.u[column], upper.u[column], 0),
                  BlendRows(upper.v[column], upper.v[column], 0), out + column * 4);
      }
      continue;
    }
    for (unsigned int column = 0; column < width; ++column) {
      YuvToRgba(BlendRows(upper.y[column], lower.y[column], tap.weight),
                BlendRows(upper.u[column], lower.u[column], tap.weight),
                BlendRows(upper.v[column], lower.v[column], tap.weight), out + column * 4);
    }
  }
  return m_rgba;
}
