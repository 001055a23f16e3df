/*
 * Draws small layer trees into an image and checks single pixels, then writes such images as PNG
 * and reads them back through libpng. The fixture holds a black root; add hangs a coloured layer
 * below it or below another layer, and at takes a fresh snapshot on each call, so a change to the
 * tree shows in the next check. Layer frames and image rows count in opposite directions: in the
 * 30 rows of the root, a frame from y with height h covers rows 30 - y - h to 29 - y.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>

#include "Compositor.h"

namespace appkit {
namespace {

const Pixel kRed{255, 0, 0, 255};
const Pixel kGreen{0, 255, 0, 255};
const Pixel kBlue{0, 0, 255, 255};
const Pixel kBlack{0, 0, 0, 255};
// Expected where nothing at all was drawn, as opposed to the opaque black of the root.
const Pixel kNone{};

Ref<Color> colour(Pixel pixel) {
  // genericRGB takes channels from 0 to 1. Dividing by 255.0 keeps the fraction, which a
  // whole-number division would lose.
  return Color::genericRGB(pixel.red / 255.0, pixel.green / 255.0, pixel.blue / 255.0, pixel.alpha / 255.0);
}

Ref<Layer> filledLayer(const Rect& frame, Pixel background) {
  Ref<Layer> layer = makeRef<Layer>();
  layer->setFrame(frame);
  layer->setBackgroundColor(colour(background).get());
  return layer;
}

// A 40 x 30 root; layer frames count y from the bottom, image rows from the top.
class CompositorTest : public ::testing::Test {
 protected:
  Ref<Layer> root = filledLayer(makeRect(0, 0, 40, 30), kBlack);

  Layer& add(const Rect& frame, Pixel background, Layer* parent = nullptr) {
    Ref<Layer> layer = filledLayer(frame, background);
    (parent ? parent : root.get())->addSublayer(layer.get());
    // The local reference ends here; the result stays good because the parent holds the layer.
    return *layer;
  }
  Pixel at(int x, int y) const { return Compositor::snapshot(*root).pixel(x, y); }
};

TEST_F(CompositorTest, FramesAreCountedFromTheBottomLeft) {
  add(makeRect(0, 0, 10, 5), kRed);
  Layer& cell = add(makeRect(20, 10, 10, 10), kGreen);
  add(makeRect(2, 3, 4, 4), kBlue, &cell);
  const Image image = Compositor::snapshot(*root);
  ASSERT_EQ(image.width(), 40);
  ASSERT_EQ(image.height(), 30);

  EXPECT_EQ(image.pixel(0, 29), kRed);  // bottom-left pixel
  // Frame y 0 to 5 becomes rows 25 to 29, so row 25 is the topmost red one and row 24 is the root
  // again.
  EXPECT_EQ(image.pixel(9, 25), kRed);
  EXPECT_EQ(image.pixel(9, 24), kBlack);
  EXPECT_EQ(image.pixel(10, 29), kBlack);
  // The cell covers rows 10..19 and columns 20..29; its sublayer sits 2 right of and 3 above its corner.
  EXPECT_EQ(image.pixel(20, 10), kGreen);
  EXPECT_EQ(image.pixel(29, 19), kGreen);
  // Columns start at 20 + 2 and y at 10 + 3, so the sublayer covers columns 22 to 25 and rows 13
  // to 16. Row 17 and column 26 are the first ones outside.
  EXPECT_EQ(image.pixel(22, 16), kBlue);
  EXPECT_EQ(image.pixel(25, 13), kBlue);
  EXPECT_EQ(image.pixel(22, 17), kGreen);
  EXPECT_EQ(image.pixel(26, 13), kGreen);
}

TEST_F(CompositorTest, HiddenLayersAndEverythingBelowThemAreNotShown) {
  Layer& hidden = add(makeRect(0, 0, 20, 30), kRed);
  add(makeRect(0, 0, 5, 5), kGreen, &hidden);
  hidden.setHidden(true);
  // This pixel lies in the sublayer, which is not marked hidden itself; the next one lies in the
  // hidden layer alone.
  EXPECT_EQ(at(2, 27), kBlack);
  EXPECT_EQ(at(10, 10), kBlack);
  hidden.setHidden(false);
  EXPECT_EQ(at(2, 27), kGreen);
  root->setHidden(true);
  EXPECT_EQ(at(2, 27), kNone);
}

TEST_F(CompositorTest, HigherZPositionsLieAboveAndEqualOnesKeepTheirOrder) {
  Layer& front = add(makeRect(0, 0, 20, 20), kRed);
  add(makeRect(10, 0, 20, 20), kGreen);
  add(makeRect(20, 0, 20, 20), kBlue);
  // Column 15 is shared by red and green, column 25 by green and blue. With equal z positions the
  // layer added later wins.
  EXPECT_EQ(at(15, 20), kGreen);  // later over earlier
  EXPECT_EQ(at(25, 20), kBlue);
  front.setZPosition(100);
  EXPECT_EQ(at(15, 20), kRed);
  // Red ends at column 19, so raising it changes nothing here.
  EXPECT_EQ(at(25, 20), kBlue);
}

TEST_F(CompositorTest, TheBorderLiesInsideTheFrameAboveTheSublayers) {
  Layer& cell = add(makeRect(10, 10, 10, 10), kGreen);
  add(makeRect(0, 0, 10, 10), kBlue, &cell);  // fills the cell
  cell.setBorderColor(colour(kRed).get());
  cell.setBorderWidth(1.0);
  const Image image = Compositor::snapshot(*root);
  // The cell covers rows and columns 10 to 19, so one index walks along all four edges, as the
  // column for two of them and as the row for the others.
  for (int i = 10; i < 20; ++i) {
    EXPECT_EQ(image.pixel(i, 10), kRed) << i;
    EXPECT_EQ(image.pixel(i, 19), kRed) << i;
    EXPECT_EQ(image.pixel(10, i), kRed) << i;
    EXPECT_EQ(image.pixel(19, i), kRed) << i;
  }
  EXPECT_EQ(image.pixel(11, 11), kBlue);
  EXPECT_EQ(image.pixel(18, 18), kBlue);
  EXPECT_EQ(image.pixel(9, 15), kBlack);

  // The width stays 1: a clear colour and no colour at all both leave the sublayer visible up to
  // the edge.
  cell.setBorderColor(Color::clear());
  EXPECT_EQ(at(10, 10), kBlue);
  cell.setBorderColor(nullptr);
  EXPECT_EQ(at(10, 10), kBlue);
}

TEST_F(CompositorTest, TranslucentColoursBlendOverWhatLiesBelow) {
  add(makeRect(0, 0, 10, 10), {255, 255, 255, 255});
  add(makeRect(0, 0, 10, 10), {0, 0, 255, 64});
  const Pixel blended = at(5, 25);
  // Red is 255 * (1 - 64 / 255) = 191, while blue is 255 in both layers. The tolerance allows for
  // rounding.
  EXPECT_NEAR(blended.red, 191, 1);
  EXPECT_NEAR(blended.blue, 255, 1);
  EXPECT_EQ(blended.alpha, 255);

  Ref<Layer> translucentRoot = filledLayer(makeRect(0, 0, 4, 4), {255, 0, 0, 128});
  const Pixel alone = Compositor::snapshot(*translucentRoot).pixel(1, 1);
  // Red stays 255 at alpha 128, so pixels hold colours that are not multiplied by their alpha.
  EXPECT_EQ(alone, (Pixel{255, 0, 0, 128}));
}

TEST_F(CompositorTest, FractionalFramesRoundToWholePixelsAndSublayersAreNotClipped) {
  add(makeRect(0, 37.5 - 30, 10.4, 5), kRed);  // rows from 30 - 12.5 to 30 - 7.5, rounded
  Layer& small = add(makeRect(30, 0, 2, 2), kGreen);
  add(makeRect(-5, 0, 4, 2), kBlue, &small);
  // The width 10.4 rounds to 10, which makes column 9 the last red one.
  EXPECT_EQ(at(9, 20), kRed);
  EXPECT_EQ(at(10, 20), kBlack);
  // The edges y 7.5 and 12.5 go up to 8 and 13, which gives rows 30 - 13 = 17 to 29 - 8 = 21.
  EXPECT_EQ(at(0, 17), kRed);
  EXPECT_EQ(at(0, 16), kBlack);
  EXPECT_EQ(at(0, 21), kRed);
  EXPECT_EQ(at(0, 22), kBlack);
  // The sublayer covers columns 25 to 28, wholly to the left of its parent at column 30, so it
  // shows only because parents do not clip.
  EXPECT_EQ(at(25, 29), kBlue);
}

TEST_F(CompositorTest, ARootWithoutUsableSizeGivesTheEmptyImage) {
  // Less than a pixel wide, negative, not a number, and one above the largest side. NaN compares
  // false with everything, so a test such as width < 1 would not catch it.
  for (const Rect& frame : {makeRect(0, 0, 0.5, 10), makeRect(0, 0, 10, -3), makeRect(0, 0, std::nan(""), 10),
                            makeRect(0, 0, 10, Image::kMaxSide + 1)}) {
    root->setFrame(frame);
    EXPECT_TRUE(Compositor::snapshot(*root).isEmpty());
  }
}

TEST_F(CompositorTest, WildFramesNeverReachOutsideTheImage) {
  // Covers the root many times over. Edges this large do not fit an int, and converting them
  // unchecked is undefined, so they have to be limited first; the NaN frame must not disturb the
  // result either.
  add(makeRect(-1e300, -1e300, 2e300, 2e300), kRed);
  add(makeRect(std::nan(""), 5, 3, std::nan("")), kGreen);
  EXPECT_EQ(at(0, 0), kRed);
  EXPECT_EQ(at(39, 29), kRed);
}

std::optional<Image> readPNG(const std::string& path) {
  png_image header;
  // libpng's simplified interface requires a zeroed structure with the version set before the
  // first call.
  std::memset(&header, 0, sizeof header);
  header.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&header, path.c_str())) return std::nullopt;
  header.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(header.width), static_cast<int>(header.height));
  // A row stride of 0 means tightly packed rows. If the image turns out empty, the finishing call
  // is skipped and the opened read has to be freed here.
  if (image.isEmpty() || !png_image_finish_read(&header, nullptr, image.data(), 0, nullptr)) {
    png_image_free(&header);
    return std::nullopt;
  }
  return image;
}

class PNGTest : public CompositorTest {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // The process id keeps test programs running at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("lb-png-" + std::to_string(::getpid()));
  // Built from folder, which therefore has to stay declared before it.
  const std::string path = (folder / "shot.png").string();
};

TEST_F(PNGTest, ASnapshotWrittenAsPNGReadsBackPixelForPixel) {
  add(makeRect(0, 0, 10, 5), kRed);
  add(makeRect(5, 5, 10, 10), {0, 0, 255, 100});
  const Image snapshot = Compositor::snapshot(*root);
  ASSERT_TRUE(snapshot.writePNG(path));

  const std::optional<Image> read = readPNG(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width(), 40);
  EXPECT_EQ(read->height(), 30);
  // Compares the whole buffer, so a swapped channel, a flipped row or a changed alpha would show.
  EXPECT_EQ(read->bytes(), snapshot.bytes());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);  // no temporary left
}

TEST_F(PNGTest, AFailedWriteLeavesTheOldFile) {
  ASSERT_TRUE(Compositor::snapshot(*root).writePNG(path));
  const auto before = std::filesystem::file_size(path);
  // An empty image cannot be written, and this attempt aims at the existing file; the next one
  // fails for lack of a folder. Size and file count show that neither touched the old picture or
  // left anything beside it.
  EXPECT_FALSE(Image().writePNG(path));
  EXPECT_FALSE(Compositor::snapshot(*root).writePNG((folder / "missing" / "shot.png").string()));
  EXPECT_EQ(std::filesystem::file_size(path), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

}  // namespace
}  // namespace appkit
