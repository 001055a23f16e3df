/*
 * Maintains the layer tree and counts the changes that affect its picture. Setters advance the
 * shared count only when a value really changes, and a resize passes down the tree through
 * setFrame(). Attaching and detaching update the list and the back link together under the
 * superlayer's lock; a removal takes the global removal lock first.
 */
#include "Layer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace appkit {
namespace {

std::atomic<std::uint64_t> g_changeCount{0};
// Taken by every removal from a superlayer, and by holdTrees().
std::mutex g_removalLock;

// Sets `field` to `value`, and tells whether that changed it.
template <class Field, class Value>
bool change(Field& field, Value value) noexcept {
  if (field == value) return false;
  field = Field(value);
  return true;
}

}  // namespace

Layer::~Layer() {
  noteChange();
  // Sublayers may live on through other references, and their uncounted back link would then
  // dangle.
  for (const Ref<Layer>& sublayer : m_sublayers) sublayer->m_superlayer = nullptr;
}

void Layer::setFrame(const Rect& frame) {
  const Size oldSize = m_frame.size;
  if (frame == m_frame) return;
  m_frame = frame;
  noteChange();
  if (oldSize == frame.size) return;
  resizeSublayers(oldSize);
  if (m_needsDisplayOnBoundsChange) setNeedsDisplay();
}

void Layer::resizeSublayers(Size oldSize) {
  const Float widthChange = m_frame.size.width - oldSize.width;
  const Float heightChange = m_frame.size.height - oldSize.height;
  // Walks a copy, so no lock is held while setFrame() runs. Example: a width going from 100 to 120
  // makes a width-sizable sublayer of 30 become 50.
  for (const Ref<Layer>& sublayer : sublayers()) {
    Rect frame = sublayer->frame();
    if (sublayer->m_autoresizingMask & kLayerWidthSizable) frame.size.width += widthChange;
    if (sublayer->m_autoresizingMask & kLayerHeightSizable) frame.size.height += heightChange;
    sublayer->setFrame(frame);
  }
}

Point Layer::originInRoot() const {
  Point origin;
  // Stops before adding the root's own origin. Example: a layer at (3, 4) inside one at (10, 20)
  // below the root gives (13, 24).
  for (const Layer* layer = this; layer->m_superlayer; layer = layer->m_superlayer) {
    origin.x += layer->m_frame.origin.x;
    origin.y += layer->m_frame.origin.y;
  }
  return origin;
}

Point Layer::convertPoint(Point point, const Layer* layer) const {
  const Point from = originInRoot();
  const Point to = layer ? layer->originInRoot() : Point{};
  return {point.x + from.x - to.x, point.y + from.y - to.y};
}

Rect Layer::convertRect(const Rect& rect, const Layer* layer) const {
  return Rect{convertPoint(rect.origin, layer), rect.size};
}

bool Layer::isSelfOrSuperlayer(const Layer* layer) const {
  for (const Layer* candidate = this; candidate; candidate = candidate->m_superlayer) {
    if (candidate == layer) return true;
  }
  return false;
}

std::vector<Ref<Layer>> Layer::sublayers() const {
  const std::lock_guard<std::mutex> lock(m_sublayersLock);
  return m_sublayers;
}

void Layer::addSublayer(Layer* layer) {
  if (!layer || isSelfOrSuperlayer(layer)) return;
  Ref<Layer> added(layer);
  // Must come before the lock below: the old superlayer may be this layer, and its mutex is not
  // recursive. `added` keeps the layer alive between the two lists.
  layer->removeFromSuperlayer();
  const std::lock_guard<std::mutex> lock(m_sublayersLock);
  layer->m_superlayer = this;
  m_sublayers.push_back(std::move(added));
  noteChange();
}

void Layer::removeFromSuperlayer() {
  Layer* const superlayer = m_superlayer;
  if (!superlayer) return;
  // The list may hold the last reference. Declared before the locks, this one is released after
  // them, so the layer cannot be destroyed while they are held.
  const Ref<Layer> keepAlive(this);
  const std::lock_guard<std::mutex> removal(g_removalLock);
  const std::lock_guard<std::mutex> lock(superlayer->m_sublayersLock);
  std::vector<Ref<Layer>>& siblings = superlayer->m_sublayers;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  m_superlayer = nullptr;
  noteChange();
}

std::uint64_t Layer::changeCount() noexcept { return g_changeCount.load(std::memory_order_acquire); }

// The holder must not remove a layer on the same thread, as removeFromSuperlayer() would wait for
// this lock for ever.
std::unique_lock<std::mutex> Layer::holdTrees() { return std::unique_lock<std::mutex>(g_removalLock); }

void Layer::noteChange() noexcept { g_changeCount.fetch_add(1, std::memory_order_acq_rel); }

void Layer::setZPosition(double z) noexcept {
  // NaN would break the ordering that sorting sublayers by z relies on.
  if (change(m_zPosition, std::isnan(z) ? 0.0 : z)) noteChange();
}

void Layer::setHidden(bool hidden) noexcept {
  if (change(m_hidden, hidden)) noteChange();
}

void Layer::setBackgroundColor(Color* color) noexcept {
  if (change(m_backgroundColor, color)) noteChange();
}

void Layer::setBorderColor(Color* color) noexcept {
  if (change(m_borderColor, color)) noteChange();
}

void Layer::setBorderWidth(double width) noexcept {
  if (change(m_borderWidth, width)) noteChange();
}

void Layer::setNeedsDisplay() { m_needsDisplay = true; }

void Layer::displayIfNeeded(TimeInterval) { clearNeedsDisplay(); }

}  // namespace appkit
