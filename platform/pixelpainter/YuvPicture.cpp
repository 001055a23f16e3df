#include "YuvPicture.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

// The row loops below are built once more for AVX2, taken where the processor has it. Not under
// ThreadSanitizer: the clones' resolvers run while the library is loaded, before its runtime is set
// up, and crash there.
#if defined(__has_feature)
#define PX_THREAD_SANITIZER __has_feature(thread_sanitizer)
#else
#define PX_THREAD_SANITIZER 0
#endif
#if defined(__x86_64__) && !PX_THREAD_SANITIZER && !defined(__SANITIZE_THREAD__)
#define PX_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define PX_VECTOR_CLONES
#endif

namespace {

static_assert(std::endian::native == std::endian::little, "RGBA bytes are packed into words low byte first");

// The last pixel of a row of odd width has no V byte of its own: it is shown grey-balanced.
constexpr int32_t kNeutralChroma = 128;
constexpr int kFraction = 8;
constexpr uint32_t kOpaque = 0xFF000000u;

int32_t ClampByte(int32_t value) { return std::min(std::max(value, 0), 255); }

// BT.601 video range to full-range RGB from Y, U and V of 8 fraction bits, in fixed point of 8
// fraction bits, rounded: for whole values exactly the one-to-one conversion. R, G, B and A in
// memory order.
[[gnu::always_inline]] inline uint32_t YuvToRgba(int32_t y, int32_t u, int32_t v) {
  const int32_t luma = 298 * (y - (16 << kFraction)) + (128 << kFraction);
  const int32_t cb = u - (128 << kFraction);
  const int32_t cr = v - (128 << kFraction);
  constexpr int kShift = 8 + kFraction;
  const auto red = static_cast<uint32_t>(ClampByte((luma + 409 * cr) >> kShift));
  const auto green = static_cast<uint32_t>(ClampByte((luma - 100 * cb - 208 * cr) >> kShift));
  const auto blue = static_cast<uint32_t>(ClampByte((luma + 516 * cb) >> kShift));
  return red | green << 8 | blue << 16 | kOpaque;
}

[[gnu::always_inline]] inline int32_t Blend(int32_t a, int32_t b, int32_t weight) {
  return a * (static_cast<int32_t>(kWholeWeight) - weight) + b * weight;
}

// Two rows' values of 8 fraction bits blended, rounded back to 8 fraction bits.
[[gnu::always_inline]] inline int32_t BlendRows(int32_t a, int32_t b, int32_t weight) {
  return (Blend(a, b, weight) + 128) >> 8;
}

// A frame's pair Y0 U Y1 V as one word, read wherever it lies.
using PairWord = uint32_t __attribute__((may_alias, aligned(1)));

[[gnu::always_inline]] inline int32_t LumaOf(const PairWord* pairs, uint32_t pixel) {
  return static_cast<int32_t>(pairs[pixel / 2] >> (pixel % 2 * 16) & 0xFF);
}

// One row of whole pairs resampled into Y, U and V at the taps.
PX_VECTOR_CLONES void ResampleLuma(const PairWord* __restrict pairs, const uint32_t* __restrict first,
                                   const uint32_t* __restrict second, const uint16_t* __restrict weight,
                                   uint16_t* __restrict out, unsigned int count) {
  for (unsigned int column = 0; column < count; ++column) {
    out[column] =
        static_cast<uint16_t>(Blend(LumaOf(pairs, first[column]), LumaOf(pairs, second[column]), weight[column]));
  }
}

PX_VECTOR_CLONES void ResampleChroma(const PairWord* __restrict pairs, const uint32_t* __restrict first,
                                     const uint32_t* __restrict second, const uint16_t* __restrict weight,
                                     uint16_t* __restrict u, uint16_t* __restrict v, unsigned int count) {
  for (unsigned int column = 0; column < count; ++column) {
    const uint32_t a = pairs[first[column]];
    const uint32_t b = pairs[second[column]];
    u[column] = static_cast<uint16_t>(Blend(a >> 8 & 0xFF, b >> 8 & 0xFF, weight[column]));
    v[column] = static_cast<uint16_t>(Blend(a >> 24, b >> 24, weight[column]));
  }
}

struct RowPair {
  const uint16_t* __restrict y;
  const uint16_t* __restrict u;
  const uint16_t* __restrict v;
};

// Two resampled rows blended with the lower's `weight` and converted into `out`.
PX_VECTOR_CLONES void ConvertRows(RowPair upper, RowPair lower, int32_t weight, uint32_t* __restrict out,
                                  unsigned int count) {
  for (unsigned int column = 0; column < count; ++column) {
    out[column] = YuvToRgba(BlendRows(upper.y[column], lower.y[column], weight),
                            BlendRows(upper.u[column], lower.u[column], weight),
                            BlendRows(upper.v[column], lower.v[column], weight));
  }
}

// A pixel of a pair shown one to one: its own Y (the pair's first or second) with the pair's U
// and V.
[[gnu::always_inline]] inline uint32_t PixelOfPair(uint32_t pair, unsigned int second) {
  const auto whole = [](uint32_t byte) { return static_cast<int32_t>(byte) << kFraction; };
  return YuvToRgba(whole(pair >> (second * 16) & 0xFF), whole(pair >> 8 & 0xFF), whole(pair >> 24));
}

// Pair `pair` of a row as one word, copied out: in a row of odd width the pairs lie at any address.
[[gnu::always_inline]] inline uint32_t PairAt(const uint8_t* line, unsigned int pair) {
  uint32_t word = 0;
  std::memcpy(&word, line + static_cast<std::size_t>(pair) * 4, sizeof word);
  return word;
}

// Whole pairs shown one to one, two pixels a pair (a loop over pixels, which the compiler
// vectorises; one over pairs with two stores it does not).
PX_VECTOR_CLONES void ConvertPairs(const uint8_t* __restrict pairs, uint32_t* __restrict out, unsigned int count) {
  for (unsigned int pixel = 0; pixel < 2 * count; ++pixel) {
    out[pixel] = PixelOfPair(PairAt(pairs, pixel / 2), pixel % 2);
  }
}

// The pixels `left` to `left + width` of a row shown one to one: a first pixel that is the second
// of its pair and a last one that is the first of its pair apart, the pairs whole.
void ConvertRow(const uint8_t* line, unsigned int frameWidth, unsigned int left, unsigned int width, uint32_t* out) {
  const unsigned int end = left + width;
  // A row of odd width ends in a pixel without V, which no pair word holds.
  const unsigned int wordEnd = std::min(end, frameWidth / 2 * 2);
  unsigned int x = left;
  if (x % 2 == 1) {
    *out++ = PixelOfPair(PairAt(line, x / 2), 1);
    ++x;
  }
  const unsigned int wholePairs = (wordEnd - x) / 2;
  ConvertPairs(line + static_cast<std::size_t>(x / 2) * 4, out, wholePairs);
  out += 2 * wholePairs;
  x += 2 * wholePairs;
  if (x < wordEnd) {
    *out++ = PixelOfPair(PairAt(line, x / 2), 0);
    ++x;
  }
  if (x < end) {
    *out = YuvToRgba(static_cast<int32_t>(line[x * 2]) << kFraction, kNeutralChroma << kFraction,
                     kNeutralChroma << kFraction);
  }
}

}  // namespace

void YuvResampler::Taps::Assign(const std::vector<Tap>& taps) {
  first.resize(taps.size());
  second.resize(taps.size());
  weight.resize(taps.size());
  for (std::size_t index = 0; index < taps.size(); ++index) {
    first[index] = taps[index].first;
    second[index] = taps[index].second;
    weight[index] = static_cast<uint16_t>(taps[index].weight);
  }
}

void YuvResampler::Plan(const YuvArea& area, unsigned int width, unsigned int height) {
  if (area == m_area && width == m_width && height == m_height) {
    return;
  }
  // Planned once every part is held: a plan that could not be held is made again at the next call.
  m_width = 0;
  m_columns.Assign(LumaTaps(area.left, area.width, width));
  m_chroma.Assign(ChromaTaps(area.left, area.width, width));
  m_rows = LumaTaps(area.top, area.height, height);
  for (Row& row : m_cache) {
    row.y.resize(width);
    row.u.resize(width);
    row.v.resize(width);
  }
  m_area = area;
  m_width = width;
  m_height = height;
}

void YuvResampler::Fill(Row& row, const uint8_t* frame, unsigned int frameWidth, unsigned int source) const {
  const uint8_t* line = frame + static_cast<std::size_t>(source) * frameWidth * 2;
  row.source = source;
  if (frameWidth % 2 == 0) {
    const auto* pairs = reinterpret_cast<const PairWord*>(line);
    ResampleLuma(pairs, m_columns.first.data(), m_columns.second.data(), m_columns.weight.data(), row.y.data(),
                 m_width);
    ResampleChroma(pairs, m_chroma.first.data(), m_chroma.second.data(), m_chroma.weight.data(), row.u.data(),
                   row.v.data(), m_width);
    return;
  }
  // A row of odd width, read byte by byte: its last pair is one pixel without V.
  const unsigned int wholePairs = frameWidth / 2;
  const auto chromaOf = [&](uint32_t pair, unsigned int offset) {
    return pair < wholePairs ? static_cast<int32_t>(line[pair * 4 + offset]) : kNeutralChroma;
  };
  for (unsigned int column = 0; column < m_width; ++column) {
    row.y[column] = static_cast<uint16_t>(
        Blend(line[m_columns.first[column] * 2], line[m_columns.second[column] * 2], m_columns.weight[column]));
    const uint32_t first = m_chroma.first[column];
    const uint32_t second = m_chroma.second[column];
    const int32_t weight = m_chroma.weight[column];
    row.u[column] = static_cast<uint16_t>(Blend(chromaOf(first, 1), chromaOf(second, 1), weight));
    row.v[column] = static_cast<uint16_t>(Blend(chromaOf(first, 3), chromaOf(second, 3), weight));
  }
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

const uint8_t* YuvResampler::Resample(const uint8_t* frame, unsigned int frameWidth, const YuvArea& area,
                                      unsigned int width, unsigned int height) {
  m_rgba.resize(static_cast<std::size_t>(width) * height);
  if (area.width == width && area.height == height) {
    Convert(frame, frameWidth, area);
    return reinterpret_cast<const uint8_t*>(m_rgba.data());
  }
  Plan(area, width, height);
  // Every call is a new frame, even in the last one's buffer: no row cached before it is reused.
  for (Row& row : m_cache) {
    row.source = ~0u;
  }
  for (unsigned int outputRow = 0; outputRow < height; ++outputRow) {
    const Tap& tap = m_rows[outputRow];
    const Row& upper = RowOf(frame, frameWidth, tap.first, tap.second);
    const Row& lower = RowOf(frame, frameWidth, tap.second, tap.first);
    ConvertRows({upper.y.data(), upper.u.data(), upper.v.data()}, {lower.y.data(), lower.u.data(), lower.v.data()},
                static_cast<int32_t>(tap.weight), m_rgba.data() + static_cast<std::size_t>(outputRow) * width, width);
  }
  return reinterpret_cast<const uint8_t*>(m_rgba.data());
}

void YuvResampler::Convert(const uint8_t* frame, unsigned int frameWidth, const YuvArea& area) {
  for (unsigned int row = 0; row < area.height; ++row) {
    ConvertRow(frame + (static_cast<std::size_t>(area.top) + row) * frameWidth * 2, frameWidth, area.left, area.width,
               m_rgba.data() + static_cast<std::size_t>(row) * area.width);
  }
}
