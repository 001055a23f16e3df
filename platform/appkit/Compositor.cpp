#include "Compositor.h"

#include <algorithm>
#include <cmath>

namespace appkit {
namespace {

// Far beyond any image, and small enough that sums of two stay in an int.
constexpr Float kCoordinateLimit = 1 << 28;

// Image pixels; right and bottom are exclusive.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// A coordinate rounded to whole pixels; NaN becomes 0.
int pixelCoordinate(Float value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::floor(std::clamp(value, -kCoordinateLimit, kCoordinateLimit) + 0.5));
}

PixelBox frameBox(Point origin, Size size, int imageHeight) {
  return {pixelCoordinate(origin.x), imageHeight - pixelCoordinate(origin.y + size.height),
          pixelCoordinate(origin.x + size.width), imageHeight - pixelCoordinate(origin.y)};
}

PixelBox intersection(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

std::uint8_t unitToByte(double value) { return static_cast<std::uint8_t>(std::lround(value * 255)); }

Pixel toPixel(const Color& color) {
  return {unitToByte(color.red()), unitToByte(color.green()), unitToByte(color.blue()), unitToByte(color.alpha())};
}

// Source over destination, with straight (not premultiplied) alpha.
void blend(Image& image, int x, int y, Pixel source) {
  if (source.alpha == 0) return;
  if (source.alpha == 255) {
    image.setPixel(x, y, source);
    return;
  }
  const Pixel below = image.pixel(x, y);
  const double sourceAlpha = source.alpha / 255.0;
  const double belowAlpha = below.alpha / 255.0 * (1 - sourceAlpha);
  const double alpha = sourceAlpha + belowAlpha;
  const auto channel = [&](std::uint8_t top, std::uint8_t bottom) {
    return static_cast<std::uint8_t>(std::lround((top * sourceAlpha + bottom * belowAlpha) / alpha));
  };
  image.setPixel(x, y,
                 {channel(source.red, below.red), channel(source.green, below.green), channel(source.blue, below.blue),
                  unitToByte(alpha)});
}

void fill(Image& image, const PixelBox& box, Pixel pixel) {
  const PixelBox clipped = intersection(box, {0, 0, image.width(), image.height()});
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    for (int x = clipped.left; x < clipped.right; ++x) blend(image, x, y, pixel);
  }
}

// The contents stand on the bottom-left corner of the box and are clipped to it.
void paintContents(Image& image, const PixelBox& box, const Image& contents) {
  const PixelBox placed{box.left, box.bottom - contents.height(), box.left + contents.width(), box.bottom};
  const PixelBox clipped = intersection(intersection(box, placed), {0, 0, image.width(), image.height()});
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    for (int x = clipped.left; x < clipped.right; ++x) blend(image, x, y, contents.pixel(x - placed.left, y - placed.top));
  }
}

// Four bands inside the box that do not overlap, so every pixel blends once.
void paintBorder(Image& image, const PixelBox& box, const Layer& layer) {
  const Color* color = layer.borderColor();
  if (!color || !(layer.borderWidth() > 0)) return;
  const int width = std::max(1, pixelCoordinate(layer.borderWidth()));
  const Pixel pixel = toPixel(*color);
  const int innerTop = std::min(box.top + width, box.bottom);
  const int innerBottom = std::max(box.bottom - width, innerTop);
  const int innerLeft = std::min(box.left + width, box.right);
  const int innerRight = std::max(box.right - width, innerLeft);
  fill(image, {box.left, box.top, box.right, innerTop}, pixel);
  fill(image, {box.left, innerBottom, box.right, box.bottom}, pixel);
  fill(image, {box.left, innerTop, innerLeft, innerBottom}, pixel);
  fill(image, {innerRight, innerTop, box.right, innerBottom}, pixel);
}

std::vector<const Layer*> inZOrder(const std::vector<Ref<Layer>>& sublayers) {
  std::vector<const Layer*> ordered;
  ordered.reserve(sublayers.size());
  for (const Ref<Layer>& sublayer : sublayers) ordered.push_back(sublayer.get());
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Layer* a, const Layer* b) { return a->zPosition() < b->zPosition(); });
  return ordered;
}

// `origin` is the layer's bottom-left corner in the root's coordinates.
void paintLayer(Image& image, const Layer& layer, Point origin) {
  if (layer.isHidden()) return;
  const PixelBox box = frameBox(origin, layer.frame().size, image.height());
  if (const Color* background = layer.backgroundColor()) fill(image, box, toPixel(*background));
  if (const Image* contents = layer.contents()) paintContents(image, box, *contents);
  const std::vector<Ref<Layer>> sublayers = layer.sublayers();  // held while painting
  for (const Layer* sublayer : inZOrder(sublayers)) {
    const Point offset = sublayer->frame().origin;
    paintLayer(image, *sublayer, {origin.x + offset.x, origin.y + offset.y});
  }
  paintBorder(image, box, layer);
}

void displayTree(Layer& layer, TimeInterval layerTime) {
  if (layer.isHidden()) return;
  const Ref<Layer> keepAlive(&layer);
  layer.displayIfNeeded(layerTime);
  const std::vector<Ref<Layer>> sublayers = layer.sublayers();
  for (const Ref<Layer>& sublayer : sublayers) displayTree(*sublayer, layerTime);
}

}  // namespace

void Compositor::display(Layer& root) { displayTree(root, RunLoop::main().now()); }

Image Compositor::snapshot(const Layer& root) {
  const Rect bounds = root.bounds();
  Image image(Image::sideInPixels(bounds.width()), Image::sideInPixels(bounds.height()));
  if (!image.isEmpty()) paintLayer(image, root, {0, 0});
  return image;
}

}  // namespace appkit
