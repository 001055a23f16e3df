#include "LayerFlattener.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace appkit {
namespace {

// Far beyond any image, and small enough that sums of two stay in an int.
constexpr Float kCoordinateLimit = 1 << 28;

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

constexpr std::size_t kPixelBytes = 4;
constexpr std::size_t kAlpha = 3;

// Source over the pixel at `below`, with straight (not premultiplied) alpha.
void blend(std::uint8_t* below, const std::uint8_t* source) {
  if (source[kAlpha] == 0) return;
  if (source[kAlpha] == 255) {
    std::memcpy(below, source, kPixelBytes);
    return;
  }
  const double sourceAlpha = source[kAlpha] / 255.0;
  const double belowAlpha = below[kAlpha] / 255.0 * (1 - sourceAlpha);
  const double alpha = sourceAlpha + belowAlpha;
  for (std::size_t channel = 0; channel < kAlpha; ++channel) {
    below[channel] =
        static_cast<std::uint8_t>(std::lround((source[channel] * sourceAlpha + below[channel] * belowAlpha) / alpha));
  }
  below[kAlpha] = unitToByte(alpha);
}

std::uint8_t* pixelAt(Image& image, int x, int y) {
  return image.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) +
                         static_cast<std::size_t>(x)) * kPixelBytes;
}

const std::uint8_t* pixelAt(const Image& image, int x, int y) {
  return image.bytes().data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) +
                                 static_cast<std::size_t>(x)) * kPixelBytes;
}

std::vector<const Layer*> inZOrder(const std::vector<Ref<Layer>>& sublayers) {
  std::vector<const Layer*> ordered;
  ordered.reserve(sublayers.size());
  for (const Ref<Layer>& sublayer : sublayers) ordered.push_back(sublayer.get());
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Layer* a, const Layer* b) { return a->zPosition() < b->zPosition(); });
  return ordered;
}

}  // namespace

// Transparent, over the pixels of a row that no step paints.
const LayerFlattener::Step LayerFlattener::kClear{};

LayerFlattener::LayerFlattener(const Layer& root, int width, int height) : m_width(width), m_height(height) {
  addLayer(root, {0, 0});
}

// `origin` is the layer's bottom-left corner in the root's coordinates.
void LayerFlattener::addLayer(const Layer& layer, Point origin) {
  if (layer.isHidden()) return;
  const PixelBox box = frameBox(origin, layer.frame().size, m_height);
  if (const Color* background = layer.backgroundColor()) addFill(box, toPixel(*background));
  if (const Image* contents = layer.contents()) addContents(box, *contents);
  const std::vector<Ref<Layer>> sublayers = layer.sublayers();
  m_held.insert(m_held.end(), sublayers.begin(), sublayers.end());
  for (const Layer* sublayer : inZOrder(sublayers)) {
    const Point offset = sublayer->frame().origin;
    addLayer(*sublayer, {origin.x + offset.x, origin.y + offset.y});
  }
  addBorder(box, layer);
}

void LayerFlattener::addFill(const PixelBox& box, Pixel pixel) {
  const PixelBox clipped = intersection(box, {0, 0, m_width, m_height});
  if (pixel.alpha == 0 || clipped.isEmpty()) return;
  m_steps.push_back({clipped, pixel});
}

// The contents stand on the bottom-left corner of the box and are clipped to it.
void LayerFlattener::addContents(const PixelBox& box, const Image& contents) {
  const PixelBox placed{box.left, box.bottom - contents.height(), box.left + contents.width(), box.bottom};
  const PixelBox clipped = intersection(intersection(box, placed), {0, 0, m_width, m_height});
  if (clipped.isEmpty()) return;
  m_steps.push_back({clipped, {}, &contents, placed.left, placed.top});
}

// Four bands inside the box that do not overlap, so every pixel blends once.
void LayerFlattener::addBorder(const PixelBox& box, const Layer& layer) {
  const Color* color = layer.borderColor();
  if (!color || !(layer.borderWidth() > 0)) return;
  const int width = std::max(1, pixelCoordinate(layer.borderWidth()));
  const Pixel pixel = toPixel(*color);
  const int innerTop = std::min(box.top + width, box.bottom);
  const int innerBottom = std::max(box.bottom - width, innerTop);
  const int innerLeft = std::min(box.left + width, box.right);
  const int innerRight = std::max(box.right - width, innerLeft);
  addFill({box.left, box.top, box.right, innerTop}, pixel);
  addFill({box.left, innerBottom, box.right, box.bottom}, pixel);
  addFill({box.left, innerTop, innerLeft, innerBottom}, pixel);
  addFill({innerRight, innerTop, box.right, innerBottom}, pixel);
}

void LayerFlattener::paint(Image& image) {
  std::vector<int> edges{0, m_height};
  for (const Step& step : m_steps) {
    edges.push_back(step.box.top);
    edges.push_back(step.box.bottom);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) paintBand(image, edges[i], edges[i + 1]);
}

// Rows no step begins or ends in: the same steps cross every one of them.
void LayerFlattener::paintBand(Image& image, int top, int bottom) {
  std::vector<std::size_t> active;
  for (std::size_t i = 0; i < m_steps.size(); ++i) {
    if (m_steps[i].box.top <= top && m_steps[i].box.bottom >= bottom) active.push_back(i);
  }
  std::vector<RowKind> kinds;
  const auto replan = [&](int y) {
    kinds.clear();
    for (const std::size_t i : active) {
      if (m_steps[i].contents) kinds.push_back(contentsRowKind(m_steps[i], y));
    }
    planRow(active, kinds);
  };
  replan(top);
  for (int y = top; y < bottom; ++y) {
    // Most rows are like the one above; one that is not is planned anew and painted again whole.
    if (!paintRow(image, y)) {
      replan(y);
      paintRow(image, y);
    }
  }
}

namespace {

// Pixels are combined two at a time as 64-bit words, and-ed or or-ed together;
// only the alpha bytes of the result are read.
constexpr std::size_t kPairBytes = 2 * kPixelBytes;

template <class Combine>
std::uint64_t combinePixels(const std::uint8_t* source, std::size_t count, std::uint64_t start, Combine combine) {
  std::uint64_t result = start;
  std::size_t x = 0;
  for (; x + 2 <= count; x += 2) {
    std::uint64_t pair;
    std::memcpy(&pair, source + x * kPixelBytes, kPairBytes);
    result = combine(result, pair);
  }
  if (x < count) {
    std::uint64_t pair = start;
    std::memcpy(&pair, source + x * kPixelBytes, kPixelBytes);
    result = combine(result, pair);
  }
  return result;
}

// The alpha bytes of both pixels of a combined word, or-ed (`any`) or and-ed.
std::uint8_t alphaOf(std::uint64_t pair, bool any) {
  std::uint8_t bytes[kPairBytes];
  std::memcpy(bytes, &pair, kPairBytes);
  const std::uint8_t first = bytes[kAlpha];
  const std::uint8_t second = bytes[kPixelBytes + kAlpha];
  return any ? first | second : first & second;
}

bool allOpaque(const std::uint8_t* source, std::size_t count) {
  const auto all = combinePixels(source, count, ~std::uint64_t{0}, [](std::uint64_t a, std::uint64_t b) { return a & b; });
  return alphaOf(all, false) == 255;
}

bool allClear(const std::uint8_t* source, std::size_t count) {
  const auto any = combinePixels(source, count, 0, [](std::uint64_t a, std::uint64_t b) { return a | b; });
  return alphaOf(any, true) == 0;
}

// Copies the pixels; true when every one of them was opaque.
bool copyOpaque(std::uint8_t* target, const std::uint8_t* source, std::size_t count) {
  std::memcpy(target, source, count * kPixelBytes);
  return allOpaque(target, count);
}

}  // namespace

LayerFlattener::RowKind LayerFlattener::contentsRowKind(const Step& step, int y) const {
  const std::uint8_t* source = pixelAt(*step.contents, step.box.left - step.contentsLeft, y - step.contentsTop);
  const auto count = static_cast<std::size_t>(step.box.right - step.box.left);
  if (allOpaque(source, count)) return RowKind::Opaque;
  return allClear(source, count) ? RowKind::Clear : RowKind::Mixed;
}

namespace {

// The parts of `span` outside the sorted, disjoint spans `covered`.
template <class Span>
std::vector<Span> uncovered(Span span, const std::vector<Span>& covered) {
  std::vector<Span> parts;
  for (const Span& cover : covered) {
    if (cover.right <= span.left) continue;
    if (cover.left >= span.right) break;
    if (cover.left > span.left) parts.push_back({span.left, cover.left});
    span.left = std::max(span.left, cover.right);
  }
  if (span.left < span.right) parts.push_back(span);
  return parts;
}

// Adds `span` to the sorted, disjoint spans `covered`, joining those it touches.
template <class Span>
void cover(std::vector<Span>& covered, Span span) {
  auto first = std::find_if(covered.begin(), covered.end(), [&](const Span& s) { return s.right >= span.left; });
  auto last = first;
  while (last != covered.end() && last->left <= span.right) {
    span = {std::min(span.left, last->left), std::max(span.right, last->right)};
    ++last;
  }
  covered.insert(covered.erase(first, last), span);
}

}  // namespace

// From the topmost step down: what each step shows of the row, and what it hides below itself.
void LayerFlattener::planRow(const std::vector<std::size_t>& active, const std::vector<RowKind>& kinds) {
  m_plan.clear();
  m_covered.clear();
  auto kind = kinds.rbegin();
  for (auto i = active.rbegin(); i != active.rend(); ++i) {
    const Step& step = m_steps[*i];
    const RowKind rowKind = step.contents ? *kind++ : step.pixel.alpha == 255 ? RowKind::Opaque : RowKind::Mixed;
    const Span whole{step.box.left, step.box.right};
    std::vector<Span> spans = uncovered(whole, m_covered);
    if (!spans.empty()) m_plan.push_back({*i, rowKind, std::move(spans)});
    if (rowKind == RowKind::Opaque) cover(m_covered, whole);
  }
  // What no opaque step covers starts transparent, whatever the image held before.
  std::vector<Span> bare = uncovered(Span{0, m_width}, m_covered);
  if (!bare.empty()) m_plan.push_back({kBareRow, RowKind::Opaque, std::move(bare)});
  std::reverse(m_plan.begin(), m_plan.end());
}

// False as soon as a contents row turns out other than planned (the row is then unfinished).
bool LayerFlattener::paintRow(Image& image, int y) const {
  for (const Visible& visible : m_plan) {
    const Step& step = visible.step == kBareRow ? kClear : m_steps[visible.step];
    for (const Span& span : visible.spans) {
      std::uint8_t* target = pixelAt(image, span.left, y);
      const auto count = static_cast<std::size_t>(span.right - span.left);
      if (step.contents) {
        const std::uint8_t* source = pixelAt(*step.contents, span.left - step.contentsLeft, y - step.contentsTop);
        if (!paintContents(visible.kind, target, source, count)) return false;
      } else {
        paintColour(visible.kind, target, step.pixel, count);
      }
    }
  }
  return true;
}

bool LayerFlattener::paintContents(RowKind kind, std::uint8_t* target, const std::uint8_t* source,
                                   std::size_t count) {
  switch (kind) {
    case RowKind::Opaque:
      return copyOpaque(target, source, count);
    case RowKind::Clear:
      return allClear(source, count);
    case RowKind::Mixed:
      break;
  }
  for (std::size_t x = 0; x < count; ++x) blend(target + x * kPixelBytes, source + x * kPixelBytes);
  return true;
}

void LayerFlattener::paintColour(RowKind kind, std::uint8_t* target, Pixel pixel, std::size_t count) {
  const std::uint8_t source[kPixelBytes] = {pixel.red, pixel.green, pixel.blue, pixel.alpha};
  for (std::size_t x = 0; x < count; ++x) {
    if (kind == RowKind::Opaque) {
      std::memcpy(target + x * kPixelBytes, source, kPixelBytes);
    } else {
      blend(target + x * kPixelBytes, source);
    }
  }
}

}  // namespace appkit
