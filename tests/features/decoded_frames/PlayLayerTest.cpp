/*
 * Drives a play layer from the storing of a raw YUV frame to the pixels in its drawing context. A
 * frame goes in through setYUVDataWithBuf, Display draws it, and the tests read back pixels,
 * buffer sizes, the update mark and the picture rectangle drawn. startPlay has to come before a
 * frame, since an idle layer drops it, and stopPlay frees the buffer again. The drawing tests use
 * a picture with one colour in each quadrant, so a wrong scale, flip or zoom shows up as a wrong
 * colour.
 */
#include "PlayLayer.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Compositor.h"
#include "OverlayPlayLayerFixture.h"
#include "platform/pixelpainter/YuvTestFrames.h"

// The play layer where DECODED_FRAMES is built: it keeps the play's last decoded frame and draws it
// through the render library, scaled to its bounds, then the overlays.

namespace {

using appkit::Pixel;
using namespace yuv_test;

constexpr int kWidth = 100;
constexpr int kHeight = 70;
constexpr unsigned kPictureWidth = 64;
constexpr unsigned kPictureHeight = 48;
// The capacity expected right after startPlay: two bytes a pixel for 1920 by 1080, which is
// 4,147,200 bytes.
constexpr unsigned kFirstBuffer = 1920 * 1080 * 2;

class PlayLayerTest : public OverlayPlayLayerFixture {
 protected:
  PlayLayerTest() : OverlayPlayLayerFixture(appkit::makeRef<PlayLayer>(), kWidth, kHeight) {}

  // The byte count is passed apart from the width and height, so a test can store a size that does
  // not match the dimensions.
  void Store(const std::vector<unsigned char>& frame, int width, int height) {
    m_layer->setYUVDataWithBuf(reinterpret_cast<const char*>(frame.data()), static_cast<int>(frame.size()), width,
                               height);
  }
  void StoreFourColours() { Store(m_frame, kPictureWidth, kPictureHeight); }
  // A pixel of the layer's buffer counted from its top left.
  Pixel At(int x, int yFromTop) const { return m_layer->context()->pixel(x, kHeight - 1 - yFromTop); }
  ::testing::AssertionResult ShowsNear(int x, int yFromTop, const Pixel& expected) const {
    // At turns the row round because the context counts rows from the bottom: row 0 from the top
    // is context row 69. The colours are compared with Near, not for equality, as they have been
    // through YUV and scaling.
    const Pixel actual = At(x, yFromTop);
    if (Near(actual, expected)) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << x << ", " << yFromTop << "): " << int(actual.red) << ","
                                         << int(actual.green) << "," << int(actual.blue);
  }

  std::vector<unsigned char> m_frame = FourColourFrame(kPictureWidth, kPictureHeight);
};

// The fields are top, left, bottom, right, so the braces in the tests give the height before the
// width: the whole picture is {0, 0, 48, 64}.
bool SameRect(const tagPXRect& a, const tagPXRect& b) {
  return a.nTop == b.nTop && a.nLeft == b.nLeft && a.nBottom == b.nBottom && a.nRight == b.nRight;
}

struct BufferCase {
  const char* name;
  // Stored one after another within a single play, so a later size meets the buffer the earlier
  // one left.
  std::vector<unsigned> frameSizes;
  unsigned capacityAfter;
};

// The limit is tested from both sides: 4,147,200 bytes fit the first buffer, and one byte more
// makes it grow to exactly 4,147,201. The last case then stores 1000 bytes and expects that larger
// capacity to stay.
const BufferCase kBufferCases[] = {
    {"AFullHdFrameFitsTheFirstBuffer", {kFirstBuffer, kFirstBuffer}, kFirstBuffer},
    {"OneByteMoreGrowsTheBufferToIt", {kFirstBuffer + 1, kFirstBuffer + 1}, kFirstBuffer + 1},
    {"ASmallerFrameKeepsTheLargerBuffer", {kFirstBuffer + 1, 1000}, kFirstBuffer + 1},
};

class PlayLayerBufferTest : public PlayLayerTest, public ::testing::WithParamInterface<BufferCase> {};

TEST_P(PlayLayerBufferTest, TheBufferGrowsOnlyForALargerFrame) {
  ASSERT_EQ(m_layer->startPlay(), 0);
  EXPECT_EQ(m_layer->dataBufSize(), kFirstBuffer) << "taken before the first frame";
  EXPECT_EQ(m_layer->yuvDataSize(), 0u);
  for (unsigned size : GetParam().frameSizes) {
    const std::vector<unsigned char> frame(size, 0x80);
    // The dimensions stay at 2 by 2 whatever the size, so the growth can only follow from the byte
    // count.
    Store(frame, 2, 2);
    EXPECT_EQ(m_layer->yuvDataSize(), size);
  }
  EXPECT_EQ(m_layer->dataBufSize(), GetParam().capacityAfter);
  EXPECT_EQ(m_layer->stopPlay(), 0);
  EXPECT_EQ(m_layer->dataBufSize(), 0u) << "a stopped layer frees its buffer";
  EXPECT_EQ(m_layer->yuvDataSize(), 0u);
  EXPECT_EQ(m_layer->yuvWidth(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Frames, PlayLayerBufferTest, ::testing::ValuesIn(kBufferCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayLayerTest, FramesOfAnIdleLayerAndMalformedFramesAreDropped) {
  StoreFourColours();
  EXPECT_EQ(m_layer->dataBufSize(), 0u) << "idle";
  EXPECT_FALSE(m_layer->isPlaying());

  ASSERT_EQ(m_layer->startPlay(), 0);
  const char* bytes = reinterpret_cast<const char*>(m_frame.data());
  // Each row spoils one value and keeps the others valid: 8 bytes is what a 2 by 2 picture takes
  // at two bytes a pixel.
  const struct {
    const char* buffer;
    int size;
    int width;
    int height;
  } malformed[] = {{nullptr, 8, 2, 2}, {bytes, 0, 2, 2}, {bytes, -1, 2, 2}, {bytes, 8, 0, 2}, {bytes, 8, 2, -3}};
  for (const auto& frame : malformed) {
    m_layer->setYUVDataWithBuf(frame.buffer, frame.size, frame.width, frame.height);
    EXPECT_EQ(m_layer->yuvDataSize(), 0u) << frame.size << " " << frame.width << "x" << frame.height;
  }
  // Still the buffer startPlay took: a refused frame neither frees nor resizes it.
  EXPECT_EQ(m_layer->dataBufSize(), kFirstBuffer);

  ASSERT_EQ(m_layer->stopPlay(), 0);
  StoreFourColours();
  EXPECT_EQ(m_layer->yuvDataSize(), 0u) << "a frame after the stop";
  EXPECT_EQ(m_layer->dataBufSize(), 0u);
}

TEST_F(PlayLayerTest, TheFrameIsDrawnScaledToTheLayerWithRowZeroAtTheTop) {
  ASSERT_EQ(m_layer->startPlay(), 0);
  StoreFourColours();
  EXPECT_TRUE(m_layer->needsUpdate());
  Display();
  // The four points are the middles of the layer's quadrants, (25, 17), (75, 17), (25, 52) and
  // (75, 52), well away from the borders where scaling may mix colours.
  EXPECT_TRUE(ShowsNear(kWidth / 4, kHeight / 4, kQuadrantColours[kTopLeft]));
  EXPECT_TRUE(ShowsNear(kWidth * 3 / 4, kHeight / 4, kQuadrantColours[kTopRight]));
  EXPECT_TRUE(ShowsNear(kWidth / 4, kHeight * 3 / 4, kQuadrantColours[kBottomLeft]));
  EXPECT_TRUE(ShowsNear(kWidth * 3 / 4, kHeight * 3 / 4, kQuadrantColours[kBottomRight]));
  EXPECT_EQ(m_overlayCalls, 1) << "the overlays follow the picture";
  EXPECT_FALSE(m_layer->needsUpdate());
  EXPECT_TRUE(SameRect(m_layer->renderRect(), {0, 0, kPictureHeight, kPictureWidth}));
  EXPECT_TRUE(SameRect(m_layer->zoomRect(), {0, 0, kPictureHeight, kPictureWidth})) << "zoom off sets it";
}

TEST_F(PlayLayerTest, ZoomOnShowsTheZoomRectangleOverTheWholeLayer) {
  ASSERT_EQ(m_layer->startPlay(), 0);
  StoreFourColours();
  // Top 24, left 32, bottom 48, right 64: the quadrant with a single colour, in picture pixels and
  // not layer pixels.
  const tagPXRect bottomRight{kPictureHeight / 2, kPictureWidth / 2, kPictureHeight, kPictureWidth};
  m_layer->setZoomRect(bottomRight);
  m_layer->setEnableZoom(true);
  Display();
  EXPECT_TRUE(SameRect(m_layer->renderRect(), bottomRight));
  // Columns 2, 50 and 97 with rows 2, 35 and 67 reach close to the edges and the centre, so the
  // quadrant must be stretched over the layer and not drawn in its corner.
  for (int x : {2, kWidth / 2, kWidth - 3}) {
    for (int y : {2, kHeight / 2, kHeight - 3}) {
      EXPECT_TRUE(ShowsNear(x, y, kQuadrantColours[kBottomRight]));
    }
  }
}

// Before its first rectangle, and after zoom was switched off and on again with no draw between,
// zoom shows the whole picture, not nothing or the area zoomed before. Each step draws a new frame.
TEST_F(PlayLayerTest, ZoomSwitchedOnShowsTheWholePictureUntilItsRectangleIsSet) {
  ASSERT_EQ(m_layer->startPlay(), 0);
  const tagPXRect whole{0, 0, kPictureHeight, kPictureWidth};
  const tagPXRect bottomRight{kPictureHeight / 2, kPictureWidth / 2, kPictureHeight, kPictureWidth};
  // The steps share one layer and their order matters: the last one proves something only because
  // the step before it has set a rectangle to forget.
  const struct {
    const char* name;
    std::function<void()> change;
    tagPXRect shown;
  } steps[] = {
      {"switched on before any rectangle", [&] { m_layer->setEnableZoom(true); }, whole},
      {"a rectangle set", [&] { m_layer->setZoomRect(bottomRight); }, bottomRight},
      {"switched off and on again at once",
       [&] {
         m_layer->setEnableZoom(false);
         m_layer->setEnableZoom(true);
       },
       whole},
  };
  for (const auto& step : steps) {
    step.change();
    StoreFourColours();
    Display();
    EXPECT_TRUE(SameRect(m_layer->renderRect(), step.shown)) << step.name;
    // The point (25, 17) tells the two areas apart: it has the top-left colour when the whole
    // picture is shown and the bottom-right colour when zoomed.
    EXPECT_TRUE(ShowsNear(kWidth / 4, kHeight / 4,
                          SameRect(step.shown, whole) ? kQuadrantColours[kTopLeft] : kQuadrantColours[kBottomRight]))
        << step.name;
  }
}

TEST_F(PlayLayerTest, AStandardDefinitionFrameIsHandedOverWhole) {
  ASSERT_EQ(m_layer->startPlay(), 0);
  // The vector is a temporary that is gone before Display, so the draw depends on the layer's own
  // copy.
  Store(FourColourFrame(704, 576), 704, 576);
  Display();
  EXPECT_TRUE(SameRect(m_layer->renderRect(), {0, 0, 576, 704}));
  EXPECT_TRUE(ShowsNear(kWidth / 4, kHeight * 3 / 4, kQuadrantColours[kBottomLeft]));
}

TEST_F(PlayLayerTest, ANewFrameSizeReachesTheRendererAtTheNextDraw) {
  ASSERT_EQ(m_layer->startPlay(), 0);
  StoreFourColours();
  Display();
  constexpr int kNarrow = 40;
  m_layer->setFrame(appkit::makeRect(0, 0, kNarrow, kHeight));
  // Sets the update mark without storing a frame, so the kept picture is drawn again at the new
  // width.
  m_layer->refreshPlay();
  Display();
  ASSERT_EQ(m_layer->context()->width(), kNarrow);
  // Read straight from the context, whose rows count from the bottom: row 52 of 70 is in the upper
  // half and column 30 of 40 in the right half, hence the top-right colour.
  const Pixel right = m_layer->context()->pixel(kNarrow * 3 / 4, kHeight * 3 / 4);
  EXPECT_TRUE(Near(right, kQuadrantColours[kTopRight])) << "the picture spans the narrower layer";
}

TEST_F(PlayLayerTest, BeforeTheFirstFrameNothingIsDrawnAndAnIdleLayerClearsWithItsOverlays) {
  // This overlay has to count its own calls, as the checks below rely on the number. Its rectangle
  // covers the pixel (10, 2) read after the stop.
  m_overlay = [this] {
    ++m_overlayCalls;
    glColor3ub(0, 255, 0);
    glRecti(10, 2, 12, 5);
  };
  ASSERT_EQ(m_layer->startPlay(), 0);
  Display();
  EXPECT_EQ(At(30, 30).alpha, 0) << "an empty frame draws nothing";
  EXPECT_EQ(m_overlayCalls, 1);

  StoreFourColours();
  Display();
  ASSERT_NE(At(30, 30).alpha, 0);
  ASSERT_EQ(m_layer->stopPlay(), 0);
  EXPECT_TRUE(m_layer->needsUpdate());
  Display();
  EXPECT_EQ(At(30, 30).alpha, 0) << "the stopped layer is cleared";
  // One call for the empty play, one for the picture and one for the clearing after the stop.
  EXPECT_EQ(m_overlayCalls, 3) << "and still draws the overlays";
  EXPECT_EQ(m_layer->context()->pixel(10, 2), (Pixel{0, 255, 0, 255}));
  Display();
  EXPECT_EQ(m_overlayCalls, 3) << "without a new frame nothing is drawn again";
}

TEST_F(PlayLayerTest, ANewPlayShowsNothingOfThePlayBeforeItUntilItsOwnFirstFrame) {
  ASSERT_EQ(m_layer->startPlay(), 0);
  StoreFourColours();
  Display();
  ASSERT_NE(At(30, 30).alpha, 0);
  ASSERT_EQ(m_layer->stopPlay(), 0);
  ASSERT_EQ(m_layer->startPlay(), 0);
  // Draws between the new start and its first frame, the moment at which the old picture could
  // still show.
  Display();
  EXPECT_EQ(At(30, 30).alpha, 0);
}

TEST_F(PlayLayerTest, AFrameIsCopiedOnlyIntoAPlayingLayer) {
  appkit::Ref<PlayLayer> other = appkit::makeRef<PlayLayer>();
  _YUVDATA copy;
  EXPECT_EQ(m_layer->currentYUVData(&copy), -1) << "no buffer";
  EXPECT_EQ(m_layer->currentYUVData(nullptr), -1);
  ASSERT_EQ(m_layer->startPlay(), 0);
  StoreFourColours();
  ASSERT_EQ(m_layer->currentYUVData(&copy), 0);
  EXPECT_EQ(copy.size, m_frame.size());
  EXPECT_EQ(copy.width, kPictureWidth);
  EXPECT_EQ(copy.height, kPictureHeight);
  // Compares the bytes as well as the sizes, as the caller gets the picture in a buffer of its own
  // structure.
  EXPECT_EQ(std::vector<unsigned char>(copy.buffer.get(), copy.buffer.get() + copy.size), m_frame);

  other->copyCurrentYUVData(m_layer.get());
  EXPECT_EQ(other->yuvDataSize(), 0u) << "the other layer does not play";
  ASSERT_EQ(other->startPlay(), 0);
  other->copyCurrentYUVData(m_layer.get());
  // A null source must leave the frame copied just before in place, which the checks below
  // confirm.
  other->copyCurrentYUVData(nullptr);
  EXPECT_EQ(other->yuvDataSize(), m_frame.size());
  EXPECT_EQ(other->yuvWidth(), kPictureWidth);
  EXPECT_EQ(other->yuvHeight(), kPictureHeight);
}

}  // namespace
