// The render library's pictures against a conversion of its own: exact BT.601 in double precision
// with the resampling rule written out below, on ramps, bars and random bytes at the scales a page
// shows (one to one, enlarged, a CIF source full screen, reduced, a cell of a 64-window grid).

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "GLContext.h"
#include "PixelPainter.h"

namespace {

using appkit::GLContext;
using appkit::Pixel;
using appkit::Ref;

using Frame = std::vector<unsigned char>;

struct Size {
  unsigned int width;
  unsigned int height;
};

// A context of an output's size with one renderer, which draws picture after picture into it.
class Painter {
 public:
  explicit Painter(Size output) : m_output(output), m_context(GLContext::create({})) {
    EXPECT_TRUE(m_context && m_context->resize(static_cast<int>(output.width), static_cast<int>(output.height)) &&
                GLContext::setCurrent(m_context.get()));
    m_renderer = PX_CreateHandle(output.width, output.height);
  }
  ~Painter() {
    PX_DestroyHandle(m_renderer);
    GLContext::setCurrent(nullptr);
  }
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // The picture drawn over the whole output, rows top first.
  std::vector<Pixel> Draw(const unsigned char* frame, std::size_t bytes, Size source, const tagPXRect& rect) {
    EXPECT_EQ(PX_DisplayPicture(m_renderer, const_cast<unsigned char*>(frame), static_cast<unsigned int>(bytes),
                                source.width, source.height, rect),
              PX_OK);
    m_context->finish();
    std::vector<Pixel> pixels;
    for (unsigned int y = 0; y < m_output.height; ++y) {
      for (unsigned int x = 0; x < m_output.width; ++x) {
        pixels.push_back(m_context->pixel(static_cast<int>(x), static_cast<int>(m_output.height - 1 - y)));
      }
    }
    return pixels;
  }

 private:
  Size m_output;
  Ref<GLContext> m_context;
  void* m_renderer = nullptr;
};

// The picture a new renderer draws over an output of that size, rows top first.
std::vector<Pixel> Drawn(const unsigned char* frame, std::size_t bytes, Size source, const tagPXRect& rect,
                         Size output) {
  return Painter(output).Draw(frame, bytes, source, rect);
}

tagPXRect Whole(Size source) {
  return {0, 0, static_cast<uint16_t>(source.height), static_cast<uint16_t>(source.width)};
}

std::vector<Pixel> DrawnWhole(const Frame& frame, Size source, Size output) {
  return Drawn(frame.data(), frame.size(), source, Whole(source), output);
}

// --- The reference ---------------------------------------------------------------------------
// Output pixel o of an axis of `count` pixels over `size` source pixels from `first` shows the
// source at position first + (o + 0.5) * size / count - 0.5 (pixel centres), clamped to the area,
// blended linearly between the two source pixels around it, rows like columns. U and V stand at
// the centres of their pairs (pair p at 2p + 0.5) and are blended between the two pairs around the
// position, clamped to the area's pairs; where the columns are shown one to one, each pixel shows
// its own pair's U and V. A pair without its V byte (the end of a row of odd width) is grey (128).

double SamplePosition(unsigned int first, unsigned int size, unsigned int count, unsigned int o) {
  const double position = first + (o + 0.5) * size / count - 0.5;
  return std::clamp(position, static_cast<double>(first), static_cast<double>(first + size - 1));
}

// f between the whole positions around `position`, up to `last`.
template <class Value>
double Linear(double position, unsigned int last, Value f) {
  const auto below = static_cast<unsigned int>(std::floor(position));
  const double share = position - below;
  return f(below) * (1 - share) + f(std::min(below + 1, last)) * share;
}

struct Reference {
  const Frame& frame;
  Size source;
  tagPXRect rect;
  Size output;

  double Luma(unsigned int x, unsigned int y) const {
    return frame[(static_cast<std::size_t>(y) * source.width + x) * 2];
  }
  double Chroma(unsigned int pair, unsigned int y, int offset) const {
    if (pair * 2 + 1 >= source.width) return 128;
    return frame[(static_cast<std::size_t>(y) * source.width + pair * 2) * 2 + offset];
  }

  Pixel At(unsigned int ox, unsigned int oy) const {
    const unsigned int width = rect.nRight - rect.nLeft;
    const unsigned int height = rect.nBottom - rect.nTop;
    const double x = SamplePosition(rect.nLeft, width, output.width, ox);
    const double y = SamplePosition(rect.nTop, height, output.height, oy);
    const unsigned int lastX = rect.nRight - 1u;
    const unsigned int lastY = rect.nBottom - 1u;
    const double luma = Linear(y, lastY, [&](unsigned int row) {
      return Linear(x, lastX, [&](unsigned int column) { return Luma(column, row); });
    });
    const double firstPair = rect.nLeft / 2;
    const unsigned int lastPair = lastX / 2;
    const double pairPosition =
        width == output.width ? std::floor(x / 2) : std::clamp((x - 0.5) / 2, firstPair, static_cast<double>(lastPair));
    const auto chroma = [&](int offset) {
      return Linear(y, lastY, [&](unsigned int row) {
        return Linear(pairPosition, lastPair, [&](unsigned int pair) { return Chroma(pair, row, offset); });
      });
    };
    return Bt601(luma, chroma(1), chroma(3));
  }

  // BT.601 video range (Y 16 to 235, U and V 16 to 240) to full-range RGB, exactly.
  static Pixel Bt601(double y, double u, double v) {
    const double luma = (y - 16) * 255 / 219;
    const double pb = (u - 128) * 255 / 224;
    const double pr = (v - 128) * 255 / 224;
    const double kr = 0.299, kb = 0.114, kg = 1 - kr - kb;
    const auto byte = [](double value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); };
    return {byte(luma + 2 * (1 - kr) * pr), byte(luma - 2 * (1 - kb) * kb / kg * pb - 2 * (1 - kr) * kr / kg * pr),
            byte(luma + 2 * (1 - kb) * pb), 255};
  }
};

// --- Contents --------------------------------------------------------------------------------

void SetPixel(Frame& frame, Size size, unsigned int x, unsigned int y, uint8_t luma, uint8_t u, uint8_t v) {
  unsigned char* pair = &frame[(static_cast<std::size_t>(y) * size.width + x / 2 * 2) * 2];
  pair[x % 2 * 2] = luma;
  pair[1] = u;
  // The last pixel of a row of odd width has no V byte.
  if (x / 2 * 2 + 1 < size.width) pair[3] = v;
}

// Luma and chroma rising along rows or along columns.
Frame Ramps(Size size, bool alongRows) {
  Frame frame(static_cast<std::size_t>(size.width) * size.height * 2);
  for (unsigned int y = 0; y < size.height; ++y) {
    for (unsigned int x = 0; x < size.width; ++x) {
      const unsigned int step = (alongRows ? y : x) % 200;
      SetPixel(frame, size, x, y, static_cast<uint8_t>(16 + step), static_cast<uint8_t>(40 + step * 3 / 4),
               static_cast<uint8_t>(200 - step * 3 / 4));
    }
  }
  return frame;
}

// 75 % colour bars across: white, yellow, cyan, green, magenta, red, blue, black.
Frame Bars(Size size) {
  static constexpr std::array<std::array<uint8_t, 3>, 8> kBars = {{{180, 128, 128},
                                                                   {162, 44, 142},
                                                                   {131, 156, 44},
                                                                   {112, 72, 58},
                                                                   {84, 184, 198},
                                                                   {65, 100, 212},
                                                                   {35, 212, 114},
                                                                   {16, 128, 128}}};
  Frame frame(static_cast<std::size_t>(size.width) * size.height * 2);
  for (unsigned int y = 0; y < size.height; ++y) {
    for (unsigned int x = 0; x < size.width; ++x) {
      const auto& [luma, u, v] = kBars[x / 2 * 2 * kBars.size() / size.width];
      SetPixel(frame, size, x, y, luma, u, v);
    }
  }
  return frame;
}

Frame RandomBytes(Size size) {
  std::mt19937 generator(size.width * 7919 + size.height);
  Frame frame(static_cast<std::size_t>(size.width) * size.height * 2);
  for (unsigned char& byte : frame) byte = static_cast<unsigned char>(generator());
  return frame;
}

int Difference(const Pixel& a, const Pixel& b) {
  return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

enum class Content { kRowRamps, kColumnRamps, kBars, kRandom };

Frame Made(Content content, Size size) {
  switch (content) {
    case Content::kRowRamps:
      return Ramps(size, true);
    case Content::kColumnRamps:
      return Ramps(size, false);
    case Content::kBars:
      return Bars(size);
    case Content::kRandom:
      break;
  }
  return RandomBytes(size);
}

struct ScaleCase {
  const char* name;
  Size source;
  tagPXRect rect;
  Size output;
  int tolerance;
};

constexpr tagPXRect kWhole{0, 0, 0, 0};

// clang-format off
const ScaleCase kScaleCases[] = {
    {"OneToOne", {66, 50}, kWhole, {66, 50}, 1},
    {"OneToOneOddWidthAndOrigin", {67, 40}, {3, 5, 40, 67}, {62, 37}, 1},
    {"Twice", {64, 48}, kWhole, {128, 96}, 2},
    {"CifFullScreen", {352, 288}, kWhole, {1920, 1080}, 2},
    {"Half", {128, 96}, kWhole, {64, 48}, 2},
    {"HalfFromAnOddOrigin", {131, 97}, {1, 3, 97, 131}, {64, 48}, 2},
    {"Quarter", {256, 192}, kWhole, {64, 48}, 2},
    {"GridCell", {704, 576}, kWhole, {100, 75}, 2},
    // Scaled on one axis only: resampled, the other axis shown one to one.
    {"HalfHeightOnly", {704, 576}, kWhole, {704, 288}, 2},
    {"TwiceWidthOnly", {64, 48}, kWhole, {128, 48}, 2},
    {"OddWidthTwiceHeightOnly", {67, 40}, {3, 5, 40, 67}, {62, 74}, 2},
};
// clang-format on

class PixelPainterReferenceTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(PixelPainterReferenceTest, EveryContentIsTheReferencesPicture) {
  const ScaleCase& scale = GetParam();
  const tagPXRect rect = scale.rect.nRight == 0 ? Whole(scale.source) : scale.rect;
  for (const Content content : {Content::kRowRamps, Content::kColumnRamps, Content::kBars, Content::kRandom}) {
    const Frame frame = Made(content, scale.source);
    const std::vector<Pixel> drawn = Drawn(frame.data(), frame.size(), scale.source, rect, scale.output);
    const Reference reference{frame, scale.source, rect, scale.output};
    int worst = 0;
    unsigned int worstAt = 0;
    for (unsigned int y = 0; y < scale.output.height; ++y) {
      for (unsigned int x = 0; x < scale.output.width; ++x) {
        const int difference = Difference(drawn[y * scale.output.width + x], reference.At(x, y));
        if (difference > worst) {
          worst = difference;
          worstAt = y * scale.output.width + x;
        }
      }
    }
    EXPECT_LE(worst, scale.tolerance) << "content " << static_cast<int>(content) << ", worst at ("
                                      << worstAt % scale.output.width << ", " << worstAt / scale.output.width << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, PixelPainterReferenceTest, ::testing::ValuesIn(kScaleCases),
                         [](const auto& info) { return info.param.name; });

// Areas of one to three rows, scaled and shown one to one, whose rows a renderer could keep from
// one frame to the next.
struct FewRowsCase {
  const char* name;
  Size source;
  tagPXRect rect;
  Size output;
};

// clang-format off
const FewRowsCase kFewRowsCases[] = {
    {"OneRowFrame", {64, 1}, kWhole, {100, 70}},
    {"TwoRowFrame", {64, 2}, kWhole, {100, 70}},
    {"ThreeRowFrame", {64, 3}, kWhole, {100, 70}},
    {"ThreeRowsOfAnOddWidth", {63, 3}, kWhole, {100, 70}},
    {"ThreeRowArea", {64, 48}, {20, 0, 23, 64}, {100, 70}},
    {"TwoRowsOneToOne", {64, 2}, kWhole, {64, 2}},
    {"ThreeRowAreaOneToOne", {64, 48}, {20, 3, 23, 61}, {58, 3}},
};
// clang-format on

class PixelPainterFewRowsTest : public ::testing::TestWithParam<FewRowsCase> {};

TEST_P(PixelPainterFewRowsTest, EachNewFrameIsDrawnAfresh) {
  const FewRowsCase& few = GetParam();
  const tagPXRect rect = few.rect.nRight == 0 ? Whole(few.source) : few.rect;
  const std::array<Frame, 2> frames = {Bars(few.source), RandomBytes(few.source)};
  const std::array<std::vector<Pixel>, 2> fresh = {
      Drawn(frames[0].data(), frames[0].size(), few.source, rect, few.output),
      Drawn(frames[1].data(), frames[1].size(), few.source, rect, few.output)};
  // The engine hands every frame in the same buffer.
  Frame buffer(frames[0].size());
  Painter painter(few.output);
  for (int draw = 0; draw < 4; ++draw) {
    const Frame& frame = frames[draw % 2];
    std::copy(frame.begin(), frame.end(), buffer.begin());
    EXPECT_TRUE(painter.Draw(buffer.data(), buffer.size(), few.source, rect) == fresh[draw % 2]) << "draw " << draw;
  }
}

INSTANTIATE_TEST_SUITE_P(Areas, PixelPainterFewRowsTest, ::testing::ValuesIn(kFewRowsCases),
                         [](const auto& info) { return info.param.name; });

// The one-to-one conversion as the library has always rounded it: fixed point of 8 fraction bits.
Pixel FixedPointRgb(int y, int u, int v) {
  const auto channel = [](int value) { return static_cast<uint8_t>(std::clamp(value >> 8, 0, 255)); };
  const int luma = 298 * (y - 16) + 128;
  return {channel(luma + 409 * (v - 128)), channel(luma - 100 * (u - 128) - 208 * (v - 128)),
          channel(luma + 516 * (u - 128)), 255};
}

// Every pixel exactly its pair's colour in the fixed-point conversion.
void ExpectFixedPointPicture(const Frame& frame, Size size, const std::vector<Pixel>& drawn) {
  int mismatches = 0;
  for (unsigned int y = 0; y < size.height && mismatches < 5; ++y) {
    for (unsigned int x = 0; x < size.width && mismatches < 5; ++x) {
      const unsigned char* pair = &frame[(static_cast<std::size_t>(y) * size.width + x / 2 * 2) * 2];
      const Pixel expected = FixedPointRgb(pair[x % 2 * 2], pair[1], pair[3]);
      const Pixel& actual = drawn[y * size.width + x];
      if (!(actual == expected)) {
        ++mismatches;
        ADD_FAILURE() << "pixel " << x << ", " << y << ": " << int(actual.red) << "," << int(actual.green) << ","
                      << int(actual.blue) << " instead of " << int(expected.red) << "," << int(expected.green) << ","
                      << int(expected.blue);
      }
    }
  }
}

// A renderer's first draws of an area shown one to one take each of its ways in turn: every one is
// the same picture.
TEST(PixelPainterOneToOneTest, EveryByteValueIsConvertedExactlyAsItAlwaysWas) {
  // 256 pairs a row: along a row Y0, Y1, U and V each run through every value, and the rows shift
  // them against each other.
  const Size size{512, 64};
  Frame frame(static_cast<std::size_t>(size.width) * size.height * 2);
  for (unsigned int y = 0; y < size.height; ++y) {
    for (unsigned int pair = 0; pair < 256; ++pair) {
      unsigned char* bytes = &frame[(static_cast<std::size_t>(y) * size.width + pair * 2) * 2];
      bytes[0] = static_cast<unsigned char>(pair);
      bytes[1] = static_cast<unsigned char>(pair * 5 + y * 37);
      bytes[2] = static_cast<unsigned char>(pair + y * 11 + 128);
      bytes[3] = static_cast<unsigned char>(pair * 3 + y * 101);
    }
  }
  Painter painter(size);
  for (int draw = 0; draw < 5; ++draw) {
    SCOPED_TRACE("draw " + std::to_string(draw));
    ExpectFixedPointPicture(frame, size, painter.Draw(frame.data(), frame.size(), size, Whole(size)));
  }
}

// The row or column of the source each output pixel shows, read back from a luma ramp of 2 levels
// a row or a column (grey: chroma 128), against the centre rule: floor((o + 0.5) * S / O), or the
// mean of the two middle pixels where S / O is an even whole number.
struct CentreCase {
  const char* name;
  Size source;
  Size output;
};

const CentreCase kCentreCases[] = {
    {"Half", {200, 100}, {100, 50}},
    {"Third", {300, 99}, {100, 33}},
    {"Quarter", {400, 200}, {100, 50}},
    {"GridCell", {704, 576}, {100, 75}},
    {"FullHdInAGridCell", {1920, 1080}, {100, 75}},
};

constexpr unsigned int kRampPeriod = 100;

Frame GreyRamp(Size size, bool alongRows) {
  Frame frame(static_cast<std::size_t>(size.width) * size.height * 2, 128);
  for (unsigned int y = 0; y < size.height; ++y) {
    for (unsigned int x = 0; x < size.width; ++x) {
      frame[(static_cast<std::size_t>(y) * size.width + x) * 2] =
          static_cast<unsigned char>(16 + 2 * ((alongRows ? y : x) % kRampPeriod));
    }
  }
  return frame;
}

double CentreRule(unsigned int o, unsigned int size, unsigned int count) {
  if (size % count == 0 && size / count % 2 == 0) return o * (size / count) + size / count / 2 - 0.5;
  return std::floor((o + 0.5) * size / count);
}

class PixelPainterCentreTest : public ::testing::TestWithParam<CentreCase> {};

TEST_P(PixelPainterCentreTest, EachOutputPixelShowsTheRowAndColumnAtItsCentre) {
  const CentreCase& centre = GetParam();
  for (const bool alongRows : {true, false}) {
    const Frame frame = GreyRamp(centre.source, alongRows);
    const std::vector<Pixel> drawn = DrawnWhole(frame, centre.source, centre.output);
    const unsigned int size = alongRows ? centre.source.height : centre.source.width;
    const unsigned int count = alongRows ? centre.output.height : centre.output.width;
    double offsets = 0;
    unsigned int measured = 0;
    for (unsigned int o = 0; o < count; ++o) {
      const double expected = CentreRule(o, size, count);
      const double phase = std::fmod(expected, kRampPeriod);
      // Where the ramp starts again, a blend shows neither end.
      if (phase < 4 || phase > kRampPeriod - 5) continue;
      const Pixel& shown = alongRows ? drawn[o * centre.output.width + centre.output.width / 2]
                                     : drawn[centre.output.height / 2 * centre.output.width + o];
      const double luma = shown.green * 219.0 / 255 + 16;
      offsets += (luma - 16) / 2 - phase;
      ++measured;
    }
    ASSERT_GT(measured, 0u);
    EXPECT_NEAR(offsets / measured, 0, 0.25) << (alongRows ? "rows" : "columns");
  }
}

INSTANTIATE_TEST_SUITE_P(Reductions, PixelPainterCentreTest, ::testing::ValuesIn(kCentreCases),
                         [](const auto& info) { return info.param.name; });

// Sources no texture holds: wider or taller than the largest texture side.
TEST(PixelPainterLargeSourceTest, SourcesBeyondTheTextureLimitAreDrawnInASmallCell) {
  for (const Size source : {Size{20000, 4}, Size{4, 20000}}) {
    const Frame frame = Bars(source);
    const std::vector<Pixel> drawn = DrawnWhole(frame, source, {100, 75});
    const Reference reference{frame, source, Whole(source), {100, 75}};
    for (const auto& [x, y] : {std::array<unsigned int, 2>{5, 5}, {50, 37}, {94, 70}}) {
      EXPECT_LE(Difference(drawn[y * 100 + x], reference.At(x, y)), 2)
          << source.width << " x " << source.height << " at " << x << ", " << y;
    }
  }
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST(PixelPainterLargeSourceTest, WhatADrawKeepsFollowsTheOutputNotTheSource) {
  constexpr unsigned int kSide = 16384;
  constexpr std::size_t kBytes = static_cast<std::size_t>(kSide) * kSide * 2;
  // Zero pages: only the rows read are ever touched.
  const std::unique_ptr<unsigned char, decltype(&std::free)> frame(static_cast<unsigned char*>(std::calloc(kBytes, 1)),
                                                                   &std::free);
  ASSERT_TRUE(frame);
  const Ref<GLContext> context = GLContext::create({});
  ASSERT_TRUE(context && context->resize(800, 600) && GLContext::setCurrent(context.get()));
  void* renderer = PX_CreateHandle(800, 600);
  // What OpenGL sets up at a first draw is not the picture's.
  const Frame small = Bars({800, 600});
  ASSERT_EQ(PX_DisplayPicture(renderer, const_cast<unsigned char*>(small.data()),
                              static_cast<unsigned int>(small.size()), 800, 600, Whole({800, 600})),
            PX_OK);
  const auto heap = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
  const std::size_t before = heap();
  ASSERT_EQ(
      PX_DisplayPicture(renderer, frame.get(), static_cast<unsigned int>(kBytes), kSide, kSide, {0, 0, 0xFFFF, 0xFFFF}),
      PX_OK);
  EXPECT_LT(heap() - before, std::size_t{16} << 20);
  context->finish();
  EXPECT_LE(Difference(context->pixel(400, 300), Reference::Bt601(0, 0, 0)), 1);
  PX_DestroyHandle(renderer);
  GLContext::setCurrent(nullptr);
}
#endif

}  // namespace
