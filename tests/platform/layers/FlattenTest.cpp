// The snapshot against a plain model of it: every shown layer painted pixel by
// pixel over its whole frame, in the documented order, nothing skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Compositor.h"

namespace appkit {
namespace {

// A layer showing a picture of its own, so that opaque, clear and translucent rows can be chosen.
class PictureLayer : public Layer {
 public:
  // The buffer gets its size first, in the initializer list, because repaint() takes its loop
  // limits from it.
  PictureLayer(int width, int height, const std::function<Pixel(int x, int y)>& paint) : m_picture(width, height) {
    repaint(paint);
  }
  // The address is that of a member, so it stays the same after both repaint() and replace(). A
  // caller cannot tell new pixels or a new size from the pointer alone.
  const Image* contents() const override { return &m_picture; }
  // New pixels in the same buffer.
  void repaint(const std::function<Pixel(int x, int y)>& paint) {
    // Writes straight into the image and calls no setter of Layer, so the layer itself gets no
    // word of the change. Row 0 is the top row, as in paintModel().
    for (int y = 0; y < m_picture.height(); ++y) {
      for (int x = 0; x < m_picture.width(); ++x) m_picture.setPixel(x, y, paint(x, y));
    }
  }
  // A new buffer of another size.
  void replace(int width, int height, const std::function<Pixel(int x, int y)>& paint) {
    // Assigns over the old image in place: the size changes while the pointer from contents() does
    // not. The layer's frame is left alone, so picture and frame may differ in size afterwards.
    m_picture = Image(width, height);
    repaint(paint);
  }

 private:
  Image m_picture;
};

// The model: straight alpha, source over what is below, rounded as bytes.
Pixel over(Pixel below, Pixel top) {
  // Leaving here for a clear top also keeps the division below sound: from here on a is above 0,
  // so a + b cannot be 0 even over a clear pixel.
  if (top.alpha == 0) return below;
  if (top.alpha == 255) return top;
  const double a = top.alpha / 255.0;
  // The share of the lower pixel that still shows. For a top of blue 200 and alpha 60 over an
  // opaque blue 100, a is 0.235 and b 0.765, so blue becomes 47.1 + 76.5, rounded to 124, and
  // alpha stays 255.
  const double b = below.alpha / 255.0 * (1 - a);
  const auto mix = [&](int t, int u) { return static_cast<std::uint8_t>(std::lround((t * a + u * b) / (a + b))); };
  return {mix(top.red, below.red), mix(top.green, below.green), mix(top.blue, below.blue),
          static_cast<std::uint8_t>(std::lround((a + b) * 255))};
}

// Halves go up for negative values too: -0.5 gives 0, where std::round would give -1. NaN is
// caught first because converting it to int is undefined.
int round(double value) { return std::isnan(value) ? 0 : static_cast<int>(std::floor(value + 0.5)); }

// Expects components from 0 to 1, since a larger one would not fit the byte. 0.5 becomes 127.5 and
// rounds to 128.
Pixel pixelOf(const Color& c) {
  const auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
  return {byte(c.red()), byte(c.green()), byte(c.blue()), byte(c.alpha())};
}

// Paints one layer and then its subtree by recursion. x0 and y0 are the layer's lower left corner
// in the root's coordinates, with y going up, while image rows count down from the top. A hidden
// layer returns at once and so takes its sublayers with it.
void paintModel(Image& image, const Layer& layer, double x0, double y0) {
  if (layer.isHidden()) return;
  const int left = round(x0);
  // Both edges are rounded, not the width, so layers that share an edge meet without gap or
  // overlap. A layer at 30.4 with width 1.2 runs from 30 to 32 and covers two columns.
  const int right = round(x0 + layer.frame().size.width);
  // Turns y over: in an image 29 high, a frame at y 2 with height 25 covers rows 2 to 26, with
  // bottom 27 exclusive.
  const int top = image.height() - round(y0 + layer.frame().size.height);
  const int bottom = image.height() - round(y0);
  // Blends a box whose right and bottom edges are exclusive. It is cut to the image but not to any
  // superlayer, so sublayers may reach outside their parent. The source receives image coordinates
  // and must subtract its own origin.
  const auto paint = [&](int l, int t, int r, int b, const std::function<Pixel(int, int)>& source) {
    for (int y = std::max(t, 0); y < std::min(b, image.height()); ++y) {
      for (int x = std::max(l, 0); x < std::min(r, image.width()); ++x)
        image.setPixel(x, y, over(image.pixel(x, y), source(x, y)));
    }
  };
  if (const Color* background = layer.backgroundColor()) {
    paint(left, top, right, bottom, [&](int, int) { return pixelOf(*background); });
  }
  if (const Image* contents = layer.contents()) {
    // The picture sits at the frame's lower left, unscaled. A taller one loses its upper rows, and
    // a smaller one leaves the background visible above it and to its right.
    const int contentsTop = bottom - contents->height();
    paint(left, std::max(top, contentsTop), std::min(right, left + contents->width()), bottom,
          [&](int x, int y) { return contents->pixel(x - left, y - contentsTop); });
  }
  std::vector<Ref<Layer>> sublayers = layer.sublayers();
  // The sort must be stable: layers of equal z keep the order in which they were added, so the
  // later one lands on top. It works on a copy of the list and leaves the tree as it was.
  std::stable_sort(sublayers.begin(), sublayers.end(),
                   [](const Ref<Layer>& a, const Ref<Layer>& b) { return a->zPosition() < b->zPosition(); });
  for (const Ref<Layer>& sublayer : sublayers) {
    paintModel(image, *sublayer, x0 + sublayer->frame().origin.x, y0 + sublayer->frame().origin.y);
  }
  // Comes after the sublayers, so the border covers them. The negated comparison also turns away a
  // NaN width.
  if (!layer.borderColor() || !(layer.borderWidth() > 0)) return;
  // Any border wider than 0 gets at least one pixel: 0.2 gives 1 and 2.6 gives 3.
  const int width = std::max(1, round(layer.borderWidth()));
  const auto border = [&](int, int) { return pixelOf(*layer.borderColor()); };
  // Both limits are held inside the frame so that the strips never overlap. Otherwise a
  // translucent border would be blended twice on a low layer.
  const int innerTop = std::min(top + width, bottom);
  const int innerBottom = std::max(bottom - width, innerTop);
  paint(left, top, right, innerTop, border);
  paint(left, innerBottom, right, bottom, border);
  paint(left, innerTop, std::min(left + width, right), innerBottom, border);
  // Starts no further left than the left strip ends. With a frame and a border both one pixel
  // wide, the left strip takes the column and this one is empty.
  paint(std::max(right - width, std::min(left + width, right)), innerTop, right, innerBottom, border);
}

// The root is placed at 0, 0 whatever its frame's origin. The image's sides come from
// sideInPixels() and not from round(), so a fractional root may have an edge that paint() cuts
// off.
Image model(const Layer& root) {
  Image image(Image::sideInPixels(root.bounds().width()), Image::sideInPixels(root.bounds().height()));
  if (!image.isEmpty()) paintModel(image, root, 0, 0);
  return image;
}

// Callers pass get() of the returned temporary. It lives until the end of the full expression, by
// which time the layer has retained the colour.
Ref<Color> colour(double red, double green, double blue, double alpha) {
  return Color::genericRGB(red, green, blue, alpha);
}

// The returned reference stays valid after the Ref parameter dies because the parent's list then
// holds the layer. It lasts no longer than that membership unless the caller takes a Ref.
Layer& add(Layer& parent, Ref<Layer> layer, const Rect& frame, Color* background = nullptr) {
  layer->setFrame(frame);
  layer->setBackgroundColor(background);
  parent.addSublayer(layer.get());
  return *layer;
}

// Rows from the top: opaque, clear, translucent, and one pixel of each kind.
Pixel mixedRows(int x, int y) {
  // The last of the four rows changes kind at every pixel, so a shortcut taken for a whole row or
  // a run of pixels would show as a difference there.
  switch (y % 4) {
    case 0:
      return {200, static_cast<std::uint8_t>(x * 9), 20, 255};
    case 1:
      return {};
    case 2:
      return {10, 250, 90, 100};
    default:
      return x % 3 == 0 ? Pixel{255, 255, 255, 255} : x % 3 == 1 ? Pixel{} : Pixel{0, 0, 200, 60};
  }
}

struct TreeCase {
  std::string name;
  std::function<void(Layer& root)> build;
};

class FlattenTest : public ::testing::TestWithParam<TreeCase> {};

// Each tree is built on an opaque root of 37 by 29, which build may resize. Both ways of taking a
// snapshot are held against the model: a new image and one passed in.
TEST_P(FlattenTest, TheSnapshotIsThePlainPaintingPixelForPixel) {
  Ref<Layer> root = makeRef<Layer>();
  root->setFrame(makeRect(0, 0, 37, 29));
  root->setBackgroundColor(colour(0.1, 0.2, 0.3, 1).get());
  GetParam().build(*root);
  const Image expected = model(*root);
  const Image flattened = Compositor::snapshot(*root);
  // Sizes are asserted first so that the loops below read no pixel outside the flattened image.
  ASSERT_EQ(flattened.width(), expected.width());
  ASSERT_EQ(flattened.height(), expected.height());
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) ASSERT_EQ(flattened.pixel(x, y), expected.pixel(x, y)) << x << ", " << y;
  }
  // A kept image painted again: its old pixels leave no trace.
  Image kept(expected.width(), expected.height());
  // The filler is neither clear nor opaque, so a pixel that is left unwritten or blended over
  // makes the byte comparison fail.
  for (int y = 0; y < kept.height(); ++y) {
    for (int x = 0; x < kept.width(); ++x) kept.setPixel(x, y, {1, 2, 3, 4});
  }
  Compositor::snapshot(*root, kept);
  EXPECT_EQ(kept.bytes(), expected.bytes());
}

const TreeCase kTrees[] = {
    {"HiddenLayerAndItsSublayers",
     [](Layer& root) {
       // The picture added last overlaps this frame, so hidden red or green pixels would show
       // through its clear rows.
       Layer& hidden = add(root, makeRef<Layer>(), makeRect(3, 3, 20, 20), colour(1, 0, 0, 1).get());
       add(hidden, makeRef<Layer>(), makeRect(2, 2, 5, 5), colour(0, 1, 0, 1).get());
       hidden.setHidden(true);
       add(root, makeRef<PictureLayer>(12, 12, mixedRows), makeRect(10, 10, 12, 12));
     }},
    {"OverlappingZWithTranslucentColoursAndPictures",
     [](Layer& root) {
       // Painting order by z is green, first picture, red, second picture. Red and the second
       // picture share z 3 and fall back to the order of adding.
       add(root, makeRef<Layer>(), makeRect(0, 0, 20, 20), colour(1, 0, 0, 0.5).get()).setZPosition(3);
       add(root, makeRef<PictureLayer>(16, 16, mixedRows), makeRect(8, 6, 16, 16), colour(0, 0, 1, 0.7).get());
       add(root, makeRef<Layer>(), makeRect(12, 2, 20, 20), colour(0, 1, 0, 1).get()).setZPosition(-1);
       // Reaches from y -4 to 26, so its lowest four rows fall below the image and must be cut.
       add(root, makeRef<PictureLayer>(10, 30, mixedRows), makeRect(25, -4, 10, 30)).setZPosition(3);
     }},
    {"BordersOverOpaquePicturesAndSublayers",
     [](Layer& root) {
       // The picture is inset by one pixel, which leaves a ring for the border.
       for (int cell = 0; cell < 4; ++cell) {
         Layer& frame = add(root, makeRef<Layer>(), makeRect(cell * 9, 2, 9, 25), colour(0.3, 0.3, 0.3, 1).get());
         add(frame,
             makeRef<PictureLayer>(7, 23,
                                   [](int x, int) {
                                     return Pixel{static_cast<std::uint8_t>(x * 30), 0, 0, 255};
                                   }),
             makeRect(1, 1, 7, 23), colour(0.2, 0.2, 0.2, 1).get());
         frame.setBorderColor(cell == 2 ? colour(0, 1, 0, 0.5).get() : colour(0, 0, 1, 1).get());
         // 0.2 becomes one pixel and just fills the ring; 2.6 becomes three and covers two pixels
         // of the picture as well.
         frame.setBorderWidth(cell == 3 ? 2.6 : 0.2);
       }
     }},
    {"LayersNarrowerThanThreePixels",
     [](Layer& root) {
       // Each picture is one pixel wider than its frame. At width 0 nothing may show, at 1 the
       // border takes the single column, and at 2 its sides fill both.
       for (int width = 0; width < 3; ++width) {
         Layer& thin = add(root, makeRef<PictureLayer>(width + 1, 9, mixedRows), makeRect(4 + width * 6, 4, width, 9),
                           colour(1, 1, 0, 1).get());
         thin.setBorderColor(colour(1, 0, 1, 1).get());
         thin.setBorderWidth(1);
       }
       add(root, makeRef<Layer>(), makeRect(30.4, 3, 1.2, 20.5), colour(0, 1, 1, 1).get());
     }},
    {"AResizedTreeWithPicturesOfTheOldSize",
     [](Layer& root) {
       Layer& cell = add(root, makeRef<Layer>(), makeRect(2, 2, 20, 16), colour(0.5, 0, 0, 1).get());
       Layer& picture = add(cell, makeRef<PictureLayer>(18, 14, mixedRows), makeRect(1, 1, 18, 14));
       // The cell grows by 10 and loses 8 in height, so this frame becomes 28 by 6 while the
       // buffer stays 18 by 14. Rows 8 to 13 of the picture show, in the left 18 columns.
       picture.setAutoresizingMask(kLayerWidthSizable | kLayerHeightSizable);
       cell.setBorderColor(colour(1, 1, 1, 1).get());
       cell.setBorderWidth(1);
       cell.setFrame(makeRect(2, 2, 30, 8));  // the picture keeps its size: clipped in height, short in width
       root.setFrame(makeRect(0, 0, 33.7, 12));
     }},
};

INSTANTIATE_TEST_SUITE_P(Trees, FlattenTest, ::testing::ValuesIn(kTrees),
                         [](const ::testing::TestParamInfo<TreeCase>& info) { return info.param.name; });

// An ASSERT leaves just this helper, so the calling test goes on to its next step. The image
// starts empty, and the snapshot has to give it its size.
void expectSnapshotIsTheModel(const Layer& root) {
  const Image expected = model(root);
  Image kept;
  Compositor::snapshot(root, kept);
  ASSERT_EQ(kept.width(), expected.width());
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) ASSERT_EQ(kept.pixel(x, y), expected.pixel(x, y)) << x << ", " << y;
  }
}

// A cell with a border, a picture and an overlay: flattened twice unchanged (the second time without
// walking the tree), then changed in one way, which the next snapshot must show.
struct Cell {
  Ref<Layer> root = makeRef<Layer>();
  // The three pointers are borrowed: the tree holds the layers. Once a change takes the overlay
  // out of the tree, its pointer must not be used again.
  Layer* cell = nullptr;
  PictureLayer* picture = nullptr;
  Layer* overlay = nullptr;

  Cell() {
    root->setFrame(makeRect(0, 0, 30, 24));
    root->setBackgroundColor(colour(0.1, 0.2, 0.3, 1).get());
    cell = &add(*root, makeRef<Layer>(), makeRect(2, 2, 26, 20), colour(0.4, 0.4, 0.4, 1).get());
    cell->setBorderColor(colour(1, 1, 1, 1).get());
    cell->setBorderWidth(1);
    picture = static_cast<PictureLayer*>(&add(*cell, makeRef<PictureLayer>(24, 18, mixedRows), makeRect(1, 1, 24, 18)));
    overlay = &add(*cell, makeRef<Layer>(), makeRect(5, 5, 6, 6), colour(0, 1, 0, 0.5).get());
  }
};

struct ChangeCase {
  std::string name;
  std::function<void(Cell& tree)> change;
};

class FlattenChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(FlattenChangeTest, AChangeAfterAnUnchangedFlattenShows) {
  Cell tree;
  expectSnapshotIsTheModel(*tree.root);
  expectSnapshotIsTheModel(*tree.root);
  GetParam().change(tree);
  expectSnapshotIsTheModel(*tree.root);
}

// Opaque at every pixel. In the picture 30 rows high, green passes 255 and wraps: row 22 gives
// 264, stored as 8.
Pixel opaqueRows(int x, int y) {
  return {static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 12), 99, 255};
}

// clang-format off
const ChangeCase kChanges[] = {
    {"NewPixelsInTheSameBuffer", [](Cell& tree) { tree.picture->repaint([](int x, int y) { return mixedRows(x + 1, y); }); }},
    {"OpaqueRowsBecomeClear", [](Cell& tree) { tree.picture->repaint([](int x, int y) { return mixedRows(x, y + 1); }); }},
    {"APictureOfAnotherSize", [](Cell& tree) { tree.picture->replace(10, 30, opaqueRows); }},
    {"SublayerColour", [](Cell& tree) { tree.overlay->setBackgroundColor(colour(1, 0, 0, 1).get()); }},
    {"SublayerHidden", [](Cell& tree) { tree.picture->setHidden(true); }},
    {"SublayerMoved", [](Cell& tree) { tree.overlay->setFrame(makeRect(12, 3, 6, 6)); }},
    {"SublayerBelowByZ", [](Cell& tree) { tree.overlay->setZPosition(-1); }},
    {"BorderWidthAndColour", [](Cell& tree) { tree.cell->setBorderWidth(3); tree.cell->setBorderColor(colour(1, 0, 1, 0.6).get()); }},
    {"SublayerAdded", [](Cell& tree) { add(*tree.picture, makeRef<Layer>(), makeRect(0, 0, 4, 4), colour(1, 1, 0, 1).get()); }},
    {"SublayerRemoved", [](Cell& tree) { tree.overlay->removeFromSuperlayer(); }},
    {"SublayerMovedToAnotherSuperlayer", [](Cell& tree) { tree.root->addSublayer(tree.overlay); }},
    {"ARootOfAnotherSize", [](Cell& tree) { tree.root->setFrame(makeRect(0, 0, 20, 30)); }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Changes, FlattenChangeTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

// The flattener keeps no layer between snapshots: a layer taken out of the tree goes at once.
TEST(FlattenHoldTest, ALayerRemovedAfterASnapshotIsNotKeptAlive) {
  Cell tree;
  Compositor::snapshot(*tree.root);
  Compositor::snapshot(*tree.root);
  // A reference of the test's own, so that the layer outlives its removal. With the superlayer's
  // gone, a count above 1 would mean that a snapshot still holds it.
  const Ref<Layer> picture(tree.picture);
  picture->removeFromSuperlayer();
  EXPECT_EQ(picture->retainCount(), 1u);
}

}  // namespace
}  // namespace appkit
