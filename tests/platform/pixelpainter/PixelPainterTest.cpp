#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "GLContext.h"
#include "PixelPainter.h"
#include "YuvTestFrames.h"

namespace {

using appkit::GLContext;
using appkit::Pixel;
using appkit::Ref;

constexpr unsigned int kPictureWidth = 64;
constexpr unsigned int kPictureHeight = 48;
constexpr int kOutputWidth = 100;
constexpr int kOutputHeight = 70;
const Pixel kClearColour{10, 20, 30, 255};

using namespace yuv_test;

std::vector<unsigned char> FourColourFrame() { return yuv_test::FourColourFrame(kPictureWidth, kPictureHeight); }

::testing::AssertionResult PixelNear(const GLContext& context, int x, int yFromTop, const Pixel& expected) {
  const Pixel actual = context.pixel(x, context.height() - 1 - yFromTop);
  if (Near(actual, expected)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "at (" << x << ", " << yFromTop << " from the top): " << int(actual.red)
                                       << "," << int(actual.green) << "," << int(actual.blue) << " instead of "
                                       << int(expected.red) << "," << int(expected.green) << "," << int(expected.blue);
}

// The centre of each quarter of an output, in the order of the quadrants.
constexpr std::array<std::array<int, 2>, 4> QuarterCentres(int width, int height) {
  return {{{width / 4, height / 4},
           {width * 3 / 4, height / 4},
           {width / 4, height * 3 / 4},
           {width * 3 / 4, height * 3 / 4}}};
}

constexpr std::array<std::array<int, 2>, 4> kOutputQuarterCentres = QuarterCentres(kOutputWidth, kOutputHeight);

Ref<GLContext> MakeContext() {
  Ref<GLContext> context = GLContext::create({});
  EXPECT_TRUE(context);
  EXPECT_TRUE(context->resize(kOutputWidth, kOutputHeight));
  return context;
}

void ClearCurrent() {
  glClearColor(kClearColour.red / 255.0f, kClearColour.green / 255.0f, kClearColour.blue / 255.0f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

class PixelPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_context = MakeContext();
    ASSERT_TRUE(GLContext::setCurrent(m_context.get()));
    ClearCurrent();
    m_renderer = PX_CreateHandle(kOutputWidth, kOutputHeight);
    ASSERT_NE(m_renderer, nullptr);
  }
  void TearDown() override {
    GLContext::setCurrent(m_context.get());
    PX_DestroyHandle(m_renderer);
    GLContext::setCurrent(nullptr);
  }

  int Display(const tagPXRect& rect) {
    return PX_DisplayPicture(m_renderer, m_frame.data(), static_cast<unsigned int>(m_frame.size()), kPictureWidth,
                             kPictureHeight, rect);
  }
  int DisplayWhole(std::vector<unsigned char>& frame, unsigned int width, unsigned int height) {
    return PX_DisplayPicture(m_renderer, frame.data(), static_cast<unsigned int>(frame.size()), width, height,
                             {0, 0, static_cast<uint16_t>(height), static_cast<uint16_t>(width)});
  }
  // The four colours of the fixture's picture in the quarters of the context.
  void ExpectFourColours() {
    for (int quarter = 0; quarter < 4; ++quarter) {
      const auto [x, y] = QuarterCentres(m_context->width(), m_context->height())[quarter];
      EXPECT_TRUE(PixelNear(*m_context, x, y, kQuadrantColours[quarter])) << "quarter " << quarter;
    }
  }
  void ExpectCleared() {
    for (int y = 0; y < m_context->height(); ++y) {
      for (int x = 0; x < m_context->width(); ++x) {
        ASSERT_EQ(m_context->pixel(x, y), kClearColour) << "at " << x << ", " << y;
      }
    }
  }
  void Finish() { m_context->finish(); }

  Ref<GLContext> m_context;
  void* m_renderer = nullptr;
  std::vector<unsigned char> m_frame = FourColourFrame();
};

struct AreaCase {
  const char* name;
  tagPXRect rect;
  std::array<Quadrant, 4> shownInQuarters;
};

// clang-format off
const AreaCase kAreaCases[] = {
    {"WholePicture", {0, 0, kPictureHeight, kPictureWidth}, {kTopLeft, kTopRight, kBottomLeft, kBottomRight}},
    {"ClampedToThePicture", {0, 0, 60000, 60000}, {kTopLeft, kTopRight, kBottomLeft, kBottomRight}},
    {"BottomRightQuadrant", {kPictureHeight / 2, kPictureWidth / 2, kPictureHeight, kPictureWidth}, {kBottomRight, kBottomRight, kBottomRight, kBottomRight}},
    {"TopLeftQuadrant", {0, 0, kPictureHeight / 2, kPictureWidth / 2}, {kTopLeft, kTopLeft, kTopLeft, kTopLeft}},
    {"RightHalf", {0, kPictureWidth / 2, kPictureHeight, kPictureWidth}, {kTopRight, kTopRight, kBottomRight, kBottomRight}},
};
// clang-format on

class PixelPainterAreaTest : public PixelPainterTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(PixelPainterAreaTest, TheAreaFillsTheOutputWithRowZeroAtTheTop) {
  const AreaCase& area = GetParam();
  ASSERT_EQ(Display(area.rect), PX_OK);
  Finish();
  for (int quarter = 0; quarter < 4; ++quarter) {
    const auto [x, y] = kOutputQuarterCentres[quarter];
    EXPECT_TRUE(PixelNear(*m_context, x, y, kQuadrantColours[area.shownInQuarters[quarter]])) << "quarter " << quarter;
  }
  // The whole output is covered, up to its edges.
  EXPECT_TRUE(PixelNear(*m_context, 0, 0, kQuadrantColours[area.shownInQuarters[kTopLeft]]));
  EXPECT_TRUE(
      PixelNear(*m_context, kOutputWidth - 1, kOutputHeight - 1, kQuadrantColours[area.shownInQuarters[kBottomRight]]));
}

INSTANTIATE_TEST_SUITE_P(Areas, PixelPainterAreaTest, ::testing::ValuesIn(kAreaCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(PixelPainterTest, RefusedDrawsAnswerNonZeroAndDrawNothing) {
  const tagPXRect whole{0, 0, kPictureHeight, kPictureWidth};
  const auto shortBy = [&](unsigned int missing) {
    return PX_DisplayPicture(m_renderer, m_frame.data(), static_cast<unsigned int>(m_frame.size()) - missing,
                             kPictureWidth, kPictureHeight, whole);
  };
  EXPECT_NE(PX_DisplayPicture(nullptr, m_frame.data(), static_cast<unsigned int>(m_frame.size()), kPictureWidth,
                              kPictureHeight, whole),
            PX_OK);
  EXPECT_NE(Display({10, 0, 10, kPictureWidth}), PX_OK) << "no rows";
  EXPECT_NE(Display({0, 20, kPictureHeight, 20}), PX_OK) << "no columns";
  EXPECT_NE(Display({0, kPictureWidth, kPictureHeight, 60000}), PX_OK) << "right of the picture";
  EXPECT_NE(Display({30, 40, 20, 50}), PX_OK) << "bottom above top";
  EXPECT_NE(shortBy(1), PX_OK);
  EXPECT_NE(PX_DisplayPicture(m_renderer, nullptr, static_cast<unsigned int>(m_frame.size()), kPictureWidth,
                              kPictureHeight, whole),
            PX_OK);
  Finish();
  for (const auto& [x, y] : kOutputQuarterCentres) {
    EXPECT_EQ(m_context->pixel(x, y), kClearColour);
  }
}

// Where the address and thread sanitizers' runtimes run: they take more address space than any
// limit below leaves.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PX_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define PX_TEST_SANITIZED 1
#endif
#endif

// The process's address space limited to what it takes now and `spare` bytes more, while it lives.
class AddressSpaceLimit {
 public:
  explicit AddressSpaceLimit(std::size_t spare) {
    getrlimit(RLIMIT_AS, &m_before);
    long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    const bool read = statm != nullptr && std::fscanf(statm, "%ld", &pages) == 1;
    if (statm != nullptr) std::fclose(statm);
    rlimit limited = m_before;
    limited.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + spare;
    m_set = read && limited.rlim_cur <= m_before.rlim_max && setrlimit(RLIMIT_AS, &limited) == 0;
  }
  ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &m_before); }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;
  bool set() const { return m_set; }

 private:
  rlimit m_before{};
  bool m_set = false;
};

struct RefusalCase {
  const char* name;
  unsigned int sourceWidth;
  unsigned int sourceHeight;
  unsigned int outputWidth;
  unsigned int outputHeight;
  // Drawn with the address space limited to 64 MiB more than the process takes.
  bool limited;
  int answer;
};

// Outputs scaled to and shown one to one that the library cannot draw.
// clang-format off
const RefusalCase kRefusalCases[] = {
    {"ScaledIntoAHugeOutput", 704, 576, 100000, 100000, false, PX_OUTPUT_TOO_LARGE},
    {"ScaledIntoATallOutput", 704, 576, 16, 20000, false, PX_OUTPUT_TOO_LARGE},
    {"OneToOneTallerThanAViewport", 16, 20000, 16, 20000, false, PX_OUTPUT_TOO_LARGE},
    {"OneToOneWiderThanAViewport", 20000, 16, 20000, 16, false, PX_OUTPUT_TOO_LARGE},
#ifndef PX_TEST_SANITIZED
    // Outputs the context draws, whose pixels take hundreds of MiB.
    {"ScaledPixelsNotHeld", 704, 576, 12000, 9000, true, PX_NO_MEMORY},
    {"OneToOnePixelsNotHeld", 12000, 9000, 12000, 9000, true, PX_NO_MEMORY},
#endif
};
// clang-format on

class PixelPainterRefusalTest : public PixelPainterTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PixelPainterRefusalTest, IsAnsweredWithNothingDrawnAndTheNextPictureDraws) {
  const RefusalCase& refusal = GetParam();
  std::vector<unsigned char> frame = yuv_test::FourColourFrame(refusal.sourceWidth, refusal.sourceHeight);
  ASSERT_EQ(PX_ResetFrameSize(m_renderer, refusal.outputWidth, refusal.outputHeight), PX_OK);
  {
    std::optional<AddressSpaceLimit> limit;
    if (refusal.limited) {
      limit.emplace(std::size_t{64} << 20);
      ASSERT_TRUE(limit->set());
    }
    EXPECT_EQ(DisplayWhole(frame, refusal.sourceWidth, refusal.sourceHeight), refusal.answer);
  }
  Finish();
  ExpectCleared();
  ASSERT_EQ(PX_ResetFrameSize(m_renderer, kOutputWidth, kOutputHeight), PX_OK);
  ASSERT_EQ(Display({0, 0, kPictureHeight, kPictureWidth}), PX_OK);
  Finish();
  ExpectFourColours();
}

INSTANTIATE_TEST_SUITE_P(Outputs, PixelPainterRefusalTest, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return info.param.name; });

struct ViewportLimitCase {
  const char* name;
  // The output's side that stands at the context's largest viewport, and how far beyond it.
  bool tall;
  unsigned int beyond;
  // Whether the source is as large as the output.
  bool oneToOne;
  int answer;
};

// clang-format off
const ViewportLimitCase kViewportLimitCases[] = {
    {"ScaledAsWideAsTheLargestViewport", false, 0, false, PX_OK},
    {"ScaledAsTallAsTheLargestViewport", true, 0, false, PX_OK},
    {"OneToOneAsWideAsTheLargestViewport", false, 0, true, PX_OK},
    {"OneToOneAsTallAsTheLargestViewport", true, 0, true, PX_OK},
    {"ScaledOneWiderThanTheLargestViewport", false, 1, false, PX_OUTPUT_TOO_LARGE},
    {"ScaledOneTallerThanTheLargestViewport", true, 1, false, PX_OUTPUT_TOO_LARGE},
};
// clang-format on

class PixelPainterViewportLimitTest : public PixelPainterTest,
                                      public ::testing::WithParamInterface<ViewportLimitCase> {};

TEST_P(PixelPainterViewportLimitTest, IsDrawnWholeUpToTheLargestViewportAndRefusedBeyond) {
  const ViewportLimitCase& limit = GetParam();
  GLint maxSides[2] = {};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxSides);
  constexpr int kOtherSide = 16;
  const int longSide = maxSides[limit.tall ? 1 : 0];
  // The context at the largest viewport (an output one pixel beyond it is refused before it draws).
  ASSERT_TRUE(m_context->resize(limit.tall ? kOtherSide : longSide, limit.tall ? longSide : kOtherSide))
      << "a buffer of the largest viewport, " << longSide;
  ClearCurrent();
  const auto outputWidth = static_cast<unsigned int>(m_context->width()) + (limit.tall ? 0 : limit.beyond);
  const auto outputHeight = static_cast<unsigned int>(m_context->height()) + (limit.tall ? limit.beyond : 0);
  ASSERT_EQ(PX_ResetFrameSize(m_renderer, outputWidth, outputHeight), PX_OK);
  std::vector<unsigned char> oneToOne;
  if (limit.oneToOne) {
    oneToOne = yuv_test::FourColourFrame(outputWidth, outputHeight);
  }
  EXPECT_EQ(limit.oneToOne ? DisplayWhole(oneToOne, outputWidth, outputHeight)
                           : DisplayWhole(m_frame, kPictureWidth, kPictureHeight),
            limit.answer);
  Finish();
  if (limit.answer == PX_OK) {
    ExpectFourColours();
  } else {
    ExpectCleared();
  }
}

INSTANTIATE_TEST_SUITE_P(Outputs, PixelPainterViewportLimitTest, ::testing::ValuesIn(kViewportLimitCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(PixelPainterTest, ARendererDrawsOnlyInItsOwnContext) {
  Ref<GLContext> other = MakeContext();
  ASSERT_TRUE(GLContext::setCurrent(other.get()));
  ClearCurrent();
  EXPECT_NE(Display({0, 0, kPictureHeight, kPictureWidth}), PX_OK);
  other->finish();
  EXPECT_EQ(other->pixel(kOutputWidth / 2, kOutputHeight / 2), kClearColour);
  GLContext::setCurrent(nullptr);
  EXPECT_NE(Display({0, 0, kPictureHeight, kPictureWidth}), PX_OK);
}

TEST(PixelPainterCreateTest, NoRendererWithoutACurrentContext) {
  GLContext::setCurrent(nullptr);
  EXPECT_EQ(PX_CreateHandle(kOutputWidth, kOutputHeight), nullptr);
  EXPECT_NE(PX_ResetFrameSize(nullptr, 1, 1), PX_OK);
  EXPECT_NE(PX_DestroyHandle(nullptr), PX_OK);
}

TEST_F(PixelPainterTest, AResetSizeScalesToTheNewOutput) {
  ASSERT_EQ(PX_ResetFrameSize(m_renderer, kOutputWidth / 2, kOutputHeight), PX_OK);
  ASSERT_EQ(Display({0, 0, kPictureHeight, kPictureWidth}), PX_OK);
  Finish();
  // The picture now covers the left half: its left quadrants in the first quarter, its right ones in the second.
  EXPECT_TRUE(PixelNear(*m_context, kOutputWidth / 8, kOutputHeight / 4, kQuadrantColours[kTopLeft]));
  EXPECT_TRUE(PixelNear(*m_context, kOutputWidth * 3 / 8, kOutputHeight * 3 / 4, kQuadrantColours[kBottomRight]));
  EXPECT_EQ(m_context->pixel(kOutputWidth * 3 / 4, kOutputHeight / 2), kClearColour);
}

TEST_F(PixelPainterTest, ADrawLeavesTheContextsStateAsItWas) {
  glViewport(1, 2, 30, 40);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 30, 0, 40, 0, 1);
  GLint viewportBefore[4] = {};
  GLfloat projectionBefore[16] = {};
  glGetIntegerv(GL_VIEWPORT, viewportBefore);
  glGetFloatv(GL_PROJECTION_MATRIX, projectionBefore);

  ASSERT_EQ(Display({0, 0, kPictureHeight, kPictureWidth}), PX_OK);

  GLint viewportAfter[4] = {};
  GLfloat projectionAfter[16] = {};
  GLint matrixMode = 0;
  glGetIntegerv(GL_VIEWPORT, viewportAfter);
  glGetFloatv(GL_PROJECTION_MATRIX, projectionAfter);
  glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
  EXPECT_TRUE(std::equal(std::begin(viewportBefore), std::end(viewportBefore), viewportAfter));
  EXPECT_TRUE(std::equal(std::begin(projectionBefore), std::end(projectionBefore), projectionAfter));
  EXPECT_EQ(matrixMode, GL_PROJECTION);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  GLfloat zoom[2] = {};
  glGetFloatv(GL_ZOOM_X, &zoom[0]);
  glGetFloatv(GL_ZOOM_Y, &zoom[1]);
  EXPECT_EQ(zoom[0], 1.0F);
  EXPECT_EQ(zoom[1], 1.0F);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  // No program and no framebuffer of the renderer's are left bound (an OpenGL without them answers
  // an error instead).
  GLint program = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  EXPECT_EQ(program, 0);
  GLint readFramebuffer = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
  EXPECT_EQ(readFramebuffer, 0);
  glGetError();
}

TEST_F(PixelPainterTest, AnErrorThatEarlierDrawingLeftDoesNotStopTheDraw) {
  glEnable(0xFFFF);  // an enum OpenGL does not know: GL_INVALID_ENUM stays pending
  ASSERT_EQ(Display({0, 0, kPictureHeight, kPictureWidth}), PX_OK);
  Finish();
  EXPECT_TRUE(PixelNear(*m_context, kOutputWidth / 4, kOutputHeight / 4, kQuadrantColours[kTopLeft]));
}

// The conversion of BT.601 video range to full-range RGB as the library rounds it: fixed point of
// 8 fraction bits, clamped.
Pixel FixedPointRgb(int y, int u, int v) {
  const auto channel = [](int value) { return static_cast<uint8_t>(std::clamp(value >> 8, 0, 255)); };
  const int luma = 298 * (y - 16) + 128;
  return {channel(luma + 409 * (v - 128)), channel(luma - 100 * (u - 128) - 208 * (v - 128)),
          channel(luma + 516 * (u - 128)), 255};
}

// A frame whose bytes run through every value in a scattered order (out of video range included).
std::vector<unsigned char> ScatteredFrame(unsigned int width, unsigned int height) {
  std::vector<unsigned char> frame(static_cast<std::size_t>(width) * height * 2);
  for (std::size_t i = 0; i < frame.size(); ++i) {
    frame[i] = static_cast<unsigned char>(i * 97 + i / 256 * 31);
  }
  return frame;
}

// The whole context is the area of the frame shown one to one, each pixel its pair's colour within
// one level.
void ExpectConverted(const GLContext& context, const std::vector<unsigned char>& frame, unsigned int frameWidth,
                     const tagPXRect& rect) {
  const int width = rect.nRight - rect.nLeft;
  const int height = rect.nBottom - rect.nTop;
  ASSERT_EQ(context.width(), width);
  ASSERT_EQ(context.height(), height);
  int mismatches = 0;
  for (int row = 0; row < height && mismatches < 5; ++row) {
    for (int column = 0; column < width && mismatches < 5; ++column) {
      const unsigned int x = rect.nLeft + static_cast<unsigned int>(column);
      const unsigned char* line = &frame[(rect.nTop + static_cast<std::size_t>(row)) * frameWidth * 2];
      const unsigned char* pair = line + x / 2 * 4;
      const bool wholePair = x / 2 * 2 + 1 < frameWidth;
      const Pixel expected = FixedPointRgb(pair[x % 2 * 2], wholePair ? pair[1] : 128, wholePair ? pair[3] : 128);
      const Pixel actual = context.pixel(column, height - 1 - row);
      if (std::abs(actual.red - expected.red) > 1 || std::abs(actual.green - expected.green) > 1 ||
          std::abs(actual.blue - expected.blue) > 1) {
        ++mismatches;
        ADD_FAILURE() << "pixel " << column << ", " << row << ": " << int(actual.red) << "," << int(actual.green) << ","
                      << int(actual.blue) << " instead of " << int(expected.red) << "," << int(expected.green) << ","
                      << int(expected.blue);
      }
    }
  }
}

struct ConversionCase {
  const char* name;
  unsigned int frameWidth;
  tagPXRect rect;
};

// Areas shown one frame pixel to one output pixel.
const ConversionCase kConversionCases[] = {
    {"WholeFrame", 64, {0, 0, 16, 64}},
    {"OddColumnsAndRows", 64, {1, 3, 15, 61}},
    {"OddWidthEndsWithoutColour", 63, {0, 0, 16, 63}},
};

class PixelPainterConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(PixelPainterConversionTest, EachPixelIsItsPairsColourWithinOneLevel) {
  const ConversionCase& conversion = GetParam();
  constexpr unsigned int kHeight = 16;
  const std::vector<unsigned char> frame = ScatteredFrame(conversion.frameWidth, kHeight);
  const int width = conversion.rect.nRight - conversion.rect.nLeft;
  const int height = conversion.rect.nBottom - conversion.rect.nTop;
  const Ref<GLContext> context = GLContext::create({});
  ASSERT_TRUE(context && context->resize(width, height) && GLContext::setCurrent(context.get()));
  void* renderer = PX_CreateHandle(static_cast<unsigned int>(width), static_cast<unsigned int>(height));
  const auto draw = [&] {
    EXPECT_EQ(
        PX_DisplayPicture(renderer, const_cast<unsigned char*>(frame.data()), static_cast<unsigned int>(frame.size()),
                          conversion.frameWidth, kHeight, conversion.rect),
        PX_OK);
    context->finish();
    return context->image().bytes();
  };
  const std::vector<uint8_t> first = draw();
  // A renderer's first draws of a new size take each of its ways in turn: every one the same picture.
  for (int again = 1; again < 5; ++again) {
    EXPECT_TRUE(draw() == first) << "draw " << again;
  }
  ExpectConverted(*context, frame, conversion.frameWidth, conversion.rect);
  PX_DestroyHandle(renderer);
  GLContext::setCurrent(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Areas, PixelPainterConversionTest, ::testing::ValuesIn(kConversionCases),
                         [](const auto& info) { return info.param.name; });

// A source shown one to one whose height changes and changes back: each way's storage follows the
// area's height as well as its width.
TEST_F(PixelPainterTest, OneToOneAreasOfANewHeightAreDrawnWholeEitherWay) {
  constexpr unsigned int kWidth = 64;
  for (const unsigned int height : {16u, 40u, 16u, 40u}) {
    std::vector<unsigned char> frame = ScatteredFrame(kWidth, height);
    const tagPXRect whole{0, 0, static_cast<uint16_t>(height), kWidth};
    ASSERT_TRUE(m_context->resize(kWidth, static_cast<int>(height)));
    ASSERT_EQ(PX_ResetFrameSize(m_renderer, kWidth, height), PX_OK);
    // A new size's first four draws take each way twice (OneToOneChoice.h).
    for (int draw = 0; draw < 4; ++draw) {
      SCOPED_TRACE(::testing::Message() << kWidth << " x " << height << ", draw " << draw);
      ClearCurrent();
      ASSERT_EQ(DisplayWhole(frame, kWidth, height), PX_OK);
      Finish();
      ExpectConverted(*m_context, frame, kWidth, whole);
    }
  }
}

// How many textures of the current context have that internal format at level 0; the names looked
// at are the first few, which a renderer's textures take in a new context.
int TexturesOfFormat(GLint format) {
  constexpr GLuint kNamesLooked = 16;
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  int found = 0;
  for (GLuint name = 1; name <= kNamesLooked; ++name) {
    if (glIsTexture(name) == GL_FALSE) {
      continue;
    }
    glBindTexture(GL_TEXTURE_2D, name);
    GLint itsFormat = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &itsFormat);
    found += itsFormat == format ? 1 : 0;
  }
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  return found;
}

// The major version of the current context's OpenGL.
int GLMajorVersion() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0;
  return version != nullptr && std::sscanf(version, "%d", &major) == 1 ? major : 0;
}

// A new size's first two draws are the trials of the two ways (OneToOneChoice.h), and each takes
// the way it tries, so that each way's time is its own: the first uploads the area's pairs for the
// program (a two-channel texture), the second the CPU's pixels (a four-channel one, copied into the
// output). Where OpenGL offers no programs (the run with Mesa told to answer 1.5), the CPU draws
// both with glDrawPixels, which makes no texture.
TEST_F(PixelPainterTest, EachTrialOfAOneToOneAreaDrawsTheWayItTries) {
  constexpr unsigned int kWidth = 64;
  constexpr unsigned int kHeight = 16;
  std::vector<unsigned char> frame = ScatteredFrame(kWidth, kHeight);
  ASSERT_TRUE(m_context->resize(kWidth, kHeight));
  ASSERT_EQ(PX_ResetFrameSize(m_renderer, kWidth, kHeight), PX_OK);
  const int made = GLMajorVersion() >= 3 ? 1 : 0;
  ASSERT_EQ(TexturesOfFormat(GL_RG8) + TexturesOfFormat(GL_RGBA8), 0);
  ASSERT_EQ(DisplayWhole(frame, kWidth, kHeight), PX_OK);
  EXPECT_EQ(TexturesOfFormat(GL_RG8), made) << "the program's trial";
  EXPECT_EQ(TexturesOfFormat(GL_RGBA8), 0) << "the program's trial";
  ASSERT_EQ(DisplayWhole(frame, kWidth, kHeight), PX_OK);
  EXPECT_EQ(TexturesOfFormat(GL_RGBA8), made) << "the CPU's trial";
}

struct SizedAreaCase {
  unsigned int width;
  unsigned int height;
  tagPXRect rect;
  std::array<Quadrant, 4> shownInQuarters;
};

// Frames of other sizes one after the other, small and far taller than the output among them.
// clang-format off
const SizedAreaCase kSizedAreaCases[] = {
    {16, 8, {0, 0, 8, 16}, {kTopLeft, kTopRight, kBottomLeft, kBottomRight}},
    {96, 64, {0, 0, 64, 96}, {kTopLeft, kTopRight, kBottomLeft, kBottomRight}},
    {32, 700, {0, 0, 700, 32}, {kTopLeft, kTopRight, kBottomLeft, kBottomRight}},
    {32, 700, {175, 0, 525, 32}, {kTopLeft, kTopRight, kBottomLeft, kBottomRight}},
    {32, 700, {350, 16, 700, 32}, {kBottomRight, kBottomRight, kBottomRight, kBottomRight}},
    {kPictureWidth, kPictureHeight, {0, 0, kPictureHeight, kPictureWidth}, {kTopLeft, kTopRight, kBottomLeft, kBottomRight}},
};
// clang-format on

TEST_F(PixelPainterTest, PicturesOfOtherSizesAreDrawnWhole) {
  for (const SizedAreaCase& sized : kSizedAreaCases) {
    const std::vector<unsigned char> frame = yuv_test::FourColourFrame(sized.width, sized.height);
    ClearCurrent();
    ASSERT_EQ(PX_DisplayPicture(m_renderer, const_cast<unsigned char*>(frame.data()),
                                static_cast<unsigned int>(frame.size()), sized.width, sized.height, sized.rect),
              PX_OK);
    Finish();
    for (int quarter = 0; quarter < 4; ++quarter) {
      const auto [x, y] = kOutputQuarterCentres[quarter];
      EXPECT_TRUE(PixelNear(*m_context, x, y, kQuadrantColours[sized.shownInQuarters[quarter]]))
          << sized.width << " x " << sized.height << " from row " << sized.rect.nTop << ", quarter " << quarter;
    }
    EXPECT_TRUE(PixelNear(*m_context, kOutputWidth - 1, kOutputHeight - 1,
                          kQuadrantColours[sized.shownInQuarters[kBottomRight]]));
  }
}

TEST_F(PixelPainterTest, AnOddWidthReadsNoByteBeyondTheFrame) {
  // Three pixels, one row: the last has a Y and a U byte only.
  const auto [y, u, v] = ToYuv(kQuadrantColours[kTopLeft]);
  std::vector<unsigned char> odd = {y, u, y, v, y, u};
  ASSERT_EQ(PX_DisplayPicture(m_renderer, odd.data(), static_cast<unsigned int>(odd.size()), 3, 1, {0, 0, 1, 3}),
            PX_OK);
  Finish();
  EXPECT_TRUE(PixelNear(*m_context, 0, kOutputHeight / 2, kQuadrantColours[kTopLeft]));
}

}  // namespace
