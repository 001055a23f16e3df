// LayerFlattener: the pixel work of Compositor::snapshot().
//
// The tree is first turned into a list of paint steps in painting order, each
// a box of the image painted from a source: a colour, or a layer's contents
// placed in the box, clipped to the image. A step is opaque (a colour of full
// alpha, or contents rows that are all opaque) or translucent (blended pixel
// by pixel); contents are split into runs of rows of one kind, and their
// clear rows are left out. Which contents rows are opaque comes from the
// layer when it knows (an OpenGL layer notes it when it draws), else it is
// read once here.
//
// The image is then painted in bands of rows that no step begins or ends in:
// the same steps cross every row of a band, so the band is planned once.
// Within it, a step is painted only where no later opaque step covers it, and
// the topmost opaque step at a pixel (or transparency, where there is none) is
// copied with memcpy; translucent steps above it are blended over it in
// order. Since an opaque pixel replaces whatever lies below it, the result is
// the same as painting every step over the whole of its box, and each pixel
// is written by one copy plus one blend for each translucent step above it.
// The plan is kept: the next flatten whose steps are the same (the tree and
// the opacity of its contents unchanged, new pixels or not) paints by it at
// once. When no layer has changed since the last walk (Layer::changeCount())
// and every layer shows the same contents buffer with the same opaque rows,
// the steps are known to be the same without walking the tree again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "Image.h"
#include "Layer.h"
#include "RowOpacity.h"

namespace appkit {

// Image pixels; right and bottom are exclusive.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool isEmpty() const noexcept { return left >= right || top >= bottom; }
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

class LayerFlattener {
 public:
  // Paints every pixel of the image, which is not empty, with the tree under `root`.
  void flatten(const Layer& root, Image& image);

 private:
  // Image pixel (x, y) of the box comes from source + (y - top) * sourceStride + (x - left) * 4.
  // A colour's source is a row of that colour with a stride of 0.
  struct Step {
    PixelBox box;
    bool opaque = false;
    const std::uint8_t* source = nullptr;
    std::size_t sourceStride = 0;
    friend bool operator==(const Step&, const Step&) = default;
  };
  struct Span {
    int left = 0;
    int right = 0;
  };
  // Pixels [left, right) of each row of a band, from a source that starts at the band's top row.
  struct Paint {
    int left = 0;
    int right = 0;
    const std::uint8_t* source = nullptr;
    std::size_t sourceStride = 0;
  };
  // Rows [top, bottom) and their paints: copies [firstCopy, endCopy), then blends [firstBlend, endBlend).
  struct Band {
    int top = 0;
    int bottom = 0;
    std::size_t firstCopy = 0;
    std::size_t endCopy = 0;
    std::size_t firstBlend = 0;
    std::size_t endBlend = 0;
  };

  // A layer that the last walk met, with the contents it showed then.
  struct SeenLayer {
    const Layer* layer = nullptr;
    const Image* contents = nullptr;
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::vector<RowOpacity::Run> runs;

    bool showsTheSame() const;
  };

  void startImage(int width, int height);
  bool showsTheSameTree(const Layer& root);
  void walk(const Layer& root);
  void addLayer(const Layer& layer, Point origin);
  void addFill(const PixelBox& box, Pixel pixel);
  void addContents(const PixelBox& box, const Layer& layer, const Image& contents);
  void addBorder(const PixelBox& box, const Layer& layer);
  void addStep(const PixelBox& box, bool opaque, const std::uint8_t* source, std::size_t sourceStride);
  const std::uint8_t* colourRow(Pixel pixel);

  void plan();
  void planBand(int top, int bottom);
  void addPaints(std::vector<Paint>& paints, const Step& step, int top);
  void mergeCopies();
  void paintBand(Image& image, const Band& band) const;

  int m_width = 0;
  int m_height = 0;
  // What the last walk saw: the root, the change count before it, and every layer shown.
  const Layer* m_seenRoot = nullptr;
  std::uint64_t m_seenChangeCount = 0;
  std::vector<SeenLayer> m_seen;
  std::vector<Step> m_steps;
  // The steps that the plan below was made for.
  std::vector<Step> m_plannedSteps;
  std::vector<Band> m_bands;
  std::vector<Paint> m_copies;
  std::vector<Paint> m_blends;
  // The layers met by the walk or by the check of an unchanged tree, held until the paint is done.
  std::vector<Ref<const Layer>> m_held;
  // A row of the image's width in each colour that a step paints, by its RGBA bytes.
  std::map<std::uint32_t, std::vector<std::uint8_t>> m_colourRows;
  // The band being planned: opaque copies, and blends from the highest down.
  std::vector<Paint> m_bandCopies;
  std::vector<Paint> m_bandBlends;
  std::vector<Span> m_covered;
  std::vector<Span> m_parts;
};

}  // namespace appkit
