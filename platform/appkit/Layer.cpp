#include "Layer.h"

#include <algorithm>
#include <cmath>

namespace appkit {

Layer::~Layer() {
  for (const Ref<Layer>& sublayer : m_sublayers) sublayer->m_superlayer = nullptr;
}

void Layer::setFrame(const Rect& frame) {
  const Size oldSize = m_frame.size;
  m_frame = frame;
  if (oldSize == frame.size) return;
  resizeSublayers(oldSize);
  if (m_needsDisplayOnBoundsChange) setNeedsDisplay();
}

void Layer::resizeSublayers(Size oldSize) {
  const Float widthChange = m_frame.size.width - oldSize.width;
  const Float heightChange = m_frame.size.height - oldSize.height;
  for (const Ref<Layer>& sublayer : sublayers()) {
    Rect frame = sublayer->frame();
    if (sublayer->m_autoresizingMask & kLayerWidthSizable) frame.size.width += widthChange;
    if (sublayer->m_autoresizingMask & kLayerHeightSizable) frame.size.height += heightChange;
    sublayer->setFrame(frame);
  }
}

Point Layer::originInRoot() const {
  Point origin;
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
  layer->removeFromSuperlayer();
  const std::lock_guard<std::mutex> lock(m_sublayersLock);
  layer->m_superlayer = this;
  m_sublayers.push_back(std::move(added));
}

void Layer::removeFromSuperlayer() {
  Layer* const superlayer = m_superlayer;
  if (!superlayer) return;
  const Ref<Layer> keepAlive(this);
  const std::lock_guard<std::mutex> lock(superlayer->m_sublayersLock);
  std::vector<Ref<Layer>>& siblings = superlayer->m_sublayers;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  m_superlayer = nullptr;
}

void Layer::setZPosition(double z) noexcept { m_zPosition = std::isnan(z) ? 0.0 : z; }

void Layer::setNeedsDisplay() { m_needsDisplay = true; }

void Layer::displayIfNeeded(TimeInterval) { clearNeedsDisplay(); }

}  // namespace appkit
