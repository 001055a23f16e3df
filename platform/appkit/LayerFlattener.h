// LayerFlattener: the pixel work of Compositor::snapshot().
//
// The tree is first turned into a list of paint steps in painting order (a
// colour over a box, or a layer's contents placed in a box), each clipped to
// the image. The image is then painted row by row. Within a row, a step is
// painted only where no later step covers it with opaque pixels: an opaque
// colour, or contents whose row is opaque across the step. Since an opaque
// pixel replaces whatever lies below it, the result is the same as painting
// every step over the whole of its box; the work is about one write a pixel.
// Opaque contents rows are copied whole; translucent pixels are blended one
// by one. A row is painted by the plan of the row above it when both lie
// between the same step edges; the copy checks on the way that the contents
// are as planned (all opaque, all clear, or neither), and a row where they
// are not is planned anew and painted again.
#pragma once

#include <cstddef>
#include <vector>

#include "Image.h"
#include "Layer.h"

namespace appkit {

// Image pixels; right and bottom are exclusive.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool isEmpty() const noexcept { return left >= right || top >= bottom; }
};

class LayerFlattener {
 public:
  // The steps of the tree under `root` for an image of this size.
  LayerFlattener(const Layer& root, int width, int height);

  // Paints every pixel of the image, which has the size given above.
  void paint(Image& image);

 private:
  // A colour over the box, or, with contents, the contents pixel
  // (x - contentsLeft, y - contentsTop) at each image pixel (x, y) of the box.
  struct Step {
    PixelBox box;
    Pixel pixel;
    const Image* contents = nullptr;
    int contentsLeft = 0;
    int contentsTop = 0;
  };
  struct Span {
    int left = 0;
    int right = 0;
  };
  // How a step's contents row is painted: copied, left out, or blended.
  enum class RowKind : unsigned char { Opaque, Clear, Mixed };
  // The spans of one step to paint in a row.
  struct Visible {
    std::size_t step = 0;
    RowKind kind = RowKind::Mixed;
    std::vector<Span> spans;
  };
  static constexpr std::size_t kBareRow = ~std::size_t{0};
  static const Step kClear;

  void addLayer(const Layer& layer, Point origin);
  void addFill(const PixelBox& box, Pixel pixel);
  void addContents(const PixelBox& box, const Image& contents);
  void addBorder(const PixelBox& box, const Layer& layer);

  void paintBand(Image& image, int top, int bottom);
  RowKind contentsRowKind(const Step& step, int y) const;
  void planRow(const std::vector<std::size_t>& active, const std::vector<RowKind>& kinds);
  bool paintRow(Image& image, int y) const;
  static bool paintContents(RowKind kind, std::uint8_t* target, const std::uint8_t* source, std::size_t count);
  static void paintColour(RowKind kind, std::uint8_t* target, Pixel pixel, std::size_t count);

  int m_width;
  int m_height;
  std::vector<Step> m_steps;
  // The layers whose contents the steps show, kept while they are painted.
  std::vector<Ref<Layer>> m_held;
  std::vector<Visible> m_plan;
  std::vector<Span> m_covered;
};

}  // namespace appkit
