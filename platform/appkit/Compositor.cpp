#include "Compositor.h"

#include "LayerFlattener.h"

namespace appkit {
namespace {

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
  if (!image.isEmpty()) LayerFlattener(root, image.width(), image.height()).paint(image);
  return image;
}

}  // namespace appkit
