#include "LayerFlattener.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "RowOpacity.h"

namespace appkit {
namespace {

// Far beyond any image, and small enough that sums of two stay in an int.
constexpr Float kCoordinateLimit = 1 << 28;

constexpr std::size_t kPixelBytes = 4;
constexpr std::size_t kAlpha = 3;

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

std::size_t pixelBytes(int count) { return static_cast<std::size_t>(count) * kPixelBytes; }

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

// Colour rows kept from one flatten to the next.
constexpr std::size_t kColourRowsKept = 64;

// A border's pixel or two are copied in place; longer spans by memcpy.
constexpr int kShortCopy = 4;

void copyPixels(std::uint8_t* target, const std::uint8_t* source, int count) {
  if (count > kShortCopy) {
    std::memcpy(target, source, pixelBytes(count));
    return;
  }
  for (int x = 0; x < count; ++x) std::memcpy(target + pixelBytes(x), source + pixelBytes(x), kPixelBytes);
}

// Which rows of the contents are opaque: as the layer knows them, else read from the pixels.
RowOpacity opacityOf(const Layer& layer, const Image& contents) {
  const RowOpacity* known = layer.contentsOpacity();
  return known ? *known : RowOpacity::of(contents);
}

// Sublayers in painting order: by z position, equal ones in list order.
void sortByZ(std::vector<Ref<Layer>>& sublayers) {
  const auto lower = [](const Ref<Layer>& a, const Ref<Layer>& b) { return a->zPosition() < b->zPosition(); };
  if (!std::is_sorted(sublayers.begin(), sublayers.end(), lower)) {
    std::stable_sort(sublayers.begin(), sublayers.end(), lower);
  }
}

// The parts of `span` outside the sorted, disjoint spans `covered`, into `parts`.
template <class Span>
void uncovered(Span span, const std::vector<Span>& covered, std::vector<Span>& parts) {
  parts.clear();
  for (const Span& cover : covered) {
    if (cover.right <= span.left) continue;
    if (cover.left >= span.right) break;
    if (cover.left > span.left) parts.push_back({span.left, cover.left});
    span.left = std::max(span.left, cover.right);
  }
  if (span.left < span.right) parts.push_back(span);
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

void LayerFlattener::flatten(const Layer& root, Image& image) {
  startImage(image.width(), image.height());
  if (!showsTheSameTree(root)) walk(root);
  for (const Band& band : m_bands) paintBand(image, band);
  m_held.clear();
}

// True when the tree would give the steps of the last walk again; its layers are held then.
bool LayerFlattener::showsTheSameTree(const Layer& root) {
  if (&root != m_seenRoot) return false;
  {
    const std::unique_lock<std::mutex> trees = Layer::holdTrees();
    if (Layer::changeCount() != m_seenChangeCount) return false;
    for (const SeenLayer& seen : m_seen) m_held.emplace_back(seen.layer);
  }
  return std::all_of(m_seen.begin(), m_seen.end(), [](const SeenLayer& seen) { return seen.showsTheSame(); });
}

bool LayerFlattener::SeenLayer::showsTheSame() const {
  const Image* shown = layer->contents();
  if (shown != contents) return false;
  if (!shown) return true;
  if (shown->bytes().data() != pixels || shown->width() != width || shown->height() != height) return false;
  const RowOpacity* known = layer->contentsOpacity();
  return (known ? known->runs() : RowOpacity::of(*shown).runs()) == runs;
}

// A change made while the walk runs is seen by the next flatten.
void LayerFlattener::walk(const Layer& root) {
  m_seenRoot = &root;
  m_seenChangeCount = Layer::changeCount();
  m_seen.clear();
  m_steps.clear();
  addLayer(root, {0, 0});
  if (m_steps != m_plannedSteps) plan();
}

// Colour rows have the image's width; a new width, or more colours than a tree shows, starts them
// (and so the plan) afresh.
void LayerFlattener::startImage(int width, int height) {
  if (width == m_width && height == m_height && m_colourRows.size() <= kColourRowsKept) return;
  m_width = width;
  m_height = height;
  m_seenRoot = nullptr;
  m_colourRows.clear();
  m_plannedSteps.clear();
  m_bands.clear();
}

// `origin` is the layer's bottom-left corner in the root's coordinates.
void LayerFlattener::addLayer(const Layer& layer, Point origin) {
  if (layer.isHidden()) return;
  const PixelBox box = frameBox(origin, layer.frame().size, m_height);
  if (const Color* background = layer.backgroundColor()) addFill(box, toPixel(*background));
  if (const Image* contents = layer.contents()) {
    addContents(box, layer, *contents);
  } else {
    m_seen.push_back({&layer, nullptr, nullptr, 0, 0, {}});
  }
  std::vector<Ref<Layer>> sublayers = layer.sublayers();
  sortByZ(sublayers);
  for (const Ref<Layer>& sublayer : sublayers) {
    const Point offset = sublayer->frame().origin;
    addLayer(*sublayer, {origin.x + offset.x, origin.y + offset.y});
  }
  addBorder(box, layer);
  std::move(sublayers.begin(), sublayers.end(), std::back_inserter(m_held));
}

void LayerFlattener::addFill(const PixelBox& box, Pixel pixel) {
  const PixelBox clipped = intersection(box, {0, 0, m_width, m_height});
  if (pixel.alpha == 0 || clipped.isEmpty()) return;
  addStep(clipped, pixel.alpha == 255, colourRow(pixel) + pixelBytes(clipped.left), 0);
}

// The contents stand on the bottom-left corner of the box and are clipped to it: one step for
// each run of rows of one kind, none for clear rows.
void LayerFlattener::addContents(const PixelBox& box, const Layer& layer, const Image& contents) {
  const RowOpacity opacity = opacityOf(layer, contents);
  m_seen.push_back({&layer, &contents, contents.bytes().data(), contents.width(), contents.height(), opacity.runs()});
  const PixelBox placed{box.left, box.bottom - contents.height(), box.left + contents.width(), box.bottom};
  const PixelBox clipped = intersection(intersection(box, placed), {0, 0, m_width, m_height});
  if (clipped.isEmpty()) return;
  const std::size_t stride = pixelBytes(contents.width());
  const std::uint8_t* const firstColumn = contents.bytes().data() + pixelBytes(clipped.left - placed.left);
  for (const RowOpacity::Run& run : opacity.runs()) {
    const int top = std::max(clipped.top, placed.top + run.top);
    const int bottom = std::min(clipped.bottom, placed.top + run.bottom);
    if (top >= bottom || run.kind == RowKind::Clear) continue;
    addStep({clipped.left, top, clipped.right, bottom}, run.kind == RowKind::Opaque,
            firstColumn + static_cast<std::size_t>(top - placed.top) * stride, stride);
  }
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

void LayerFlattener::addStep(const PixelBox& box, bool opaque, const std::uint8_t* source, std::size_t sourceStride) {
  m_steps.push_back({box, opaque, source, sourceStride});
}

const std::uint8_t* LayerFlattener::colourRow(Pixel pixel) {
  const std::uint8_t bytes[kPixelBytes] = {pixel.red, pixel.green, pixel.blue, pixel.alpha};
  std::uint32_t key;
  std::memcpy(&key, bytes, sizeof key);
  std::vector<std::uint8_t>& row = m_colourRows[key];
  if (row.empty()) {
    row.resize(pixelBytes(m_width));
    for (std::size_t x = 0; x < row.size(); x += kPixelBytes) std::memcpy(row.data() + x, bytes, kPixelBytes);
  }
  return row.data();
}

void LayerFlattener::plan() {
  m_plannedSteps = m_steps;
  m_bands.clear();
  m_copies.clear();
  m_blends.clear();
  std::vector<int> edges{0, m_height};
  for (const Step& step : m_steps) {
    edges.push_back(step.box.top);
    edges.push_back(step.box.bottom);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) planBand(edges[i], edges[i + 1]);
}

// From the topmost step down: what each step shows of the band, and what it hides below itself.
void LayerFlattener::planBand(int top, int bottom) {
  m_bandCopies.clear();
  m_bandBlends.clear();
  m_covered.clear();
  for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step) {
    if (step->box.top > top || step->box.bottom < bottom) continue;
    uncovered(Span{step->box.left, step->box.right}, m_covered, m_parts);
    if (step->opaque) {
      addPaints(m_bandCopies, *step, top);
      cover(m_covered, Span{step->box.left, step->box.right});
    } else {
      addPaints(m_bandBlends, *step, top);
    }
  }
  // What no opaque step covers starts transparent, whatever the image held before.
  uncovered(Span{0, m_width}, m_covered, m_parts);
  const Step bare{{0, top, m_width, bottom}, true, colourRow({}), 0};
  addPaints(m_bandCopies, bare, top);
  mergeCopies();
  Band band{top, bottom, m_copies.size(), 0, m_blends.size(), 0};
  m_copies.insert(m_copies.end(), m_bandCopies.begin(), m_bandCopies.end());
  m_blends.insert(m_blends.end(), m_bandBlends.rbegin(), m_bandBlends.rend());
  band.endCopy = m_copies.size();
  band.endBlend = m_blends.size();
  m_bands.push_back(band);
}

// The uncovered parts just found, from the step's source at the band's top row.
void LayerFlattener::addPaints(std::vector<Paint>& paints, const Step& step, int top) {
  const std::uint8_t* const row = step.source + static_cast<std::size_t>(top - step.box.top) * step.sourceStride;
  for (const Span& part : m_parts) {
    paints.push_back({part.left, part.right, row + pixelBytes(part.left - step.box.left), step.sourceStride});
  }
}

// Copies that lie side by side in the image and in one source become one (a border beside the
// next cell's border, say). Copies never overlap, so their order does not matter.
void LayerFlattener::mergeCopies() {
  std::vector<Paint>& copies = m_bandCopies;
  if (copies.empty()) return;
  std::sort(copies.begin(), copies.end(), [](const Paint& a, const Paint& b) { return a.left < b.left; });
  auto merged = copies.begin();
  for (auto next = merged + 1; next != copies.end(); ++next) {
    if (next->left == merged->right && next->sourceStride == merged->sourceStride &&
        next->source == merged->source + pixelBytes(merged->right - merged->left)) {
      merged->right = next->right;
    } else {
      *++merged = *next;
    }
  }
  copies.erase(merged + 1, copies.end());
}

// Row by row, so that the image is written straight through: the copies, then the blends over them.
void LayerFlattener::paintBand(Image& image, const Band& band) const {
  const std::size_t imageStride = pixelBytes(m_width);
  std::uint8_t* const first = image.data() + static_cast<std::size_t>(band.top) * imageStride;
  const auto copies = m_copies.begin();
  const auto blends = m_blends.begin();
  for (std::size_t line = 0; line < static_cast<std::size_t>(band.bottom - band.top); ++line) {
    std::uint8_t* const row = first + line * imageStride;
    for (auto copy = copies + band.firstCopy; copy != copies + band.endCopy; ++copy) {
      copyPixels(row + pixelBytes(copy->left), copy->source + line * copy->sourceStride, copy->right - copy->left);
    }
    for (auto paint = blends + band.firstBlend; paint != blends + band.endBlend; ++paint) {
      const std::uint8_t* source = paint->source + line * paint->sourceStride;
      std::uint8_t* target = row + pixelBytes(paint->left);
      for (int x = paint->left; x < paint->right; ++x, target += kPixelBytes, source += kPixelBytes) {
        blend(target, source);
      }
    }
  }
}

}  // namespace appkit
