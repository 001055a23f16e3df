/*
 * Walks a layer tree to let its layers draw, and separately flattens such a tree into an image
 * through a flattener kept per thread.
 */
#include "Compositor.h"

#include "LayerFlattener.h"

namespace appkit {
namespace {

void displayTree(Layer& layer, TimeInterval layerTime) {
  if (layer.isHidden()) return;
  // Drawing may drop the layer from its parent; this reference holds it until its sublayers are
  // done.
  const Ref<Layer> keepAlive(&layer);
  layer.displayIfNeeded(layerTime);
  const std::vector<Ref<Layer>> sublayers = layer.sublayers();
  for (const Ref<Layer>& sublayer : sublayers) displayTree(*sublayer, layerTime);
}

}  // namespace

// The clock is read once, so the whole tree draws for the same time.
void Compositor::display(Layer& root) { displayTree(root, RunLoop::main().now()); }

Image Compositor::snapshot(const Layer& root) {
  Image image;
  snapshot(root, image);
  return image;
}

void Compositor::snapshot(const Layer& root, Image& image) {
  const Rect bounds = root.bounds();
  const int width = Image::sideInPixels(bounds.width());
  const int height = Image::sideInPixels(bounds.height());
  if (image.width() != width || image.height() != height) image = Image(width, height);
  // Each thread keeps its flattener, and with it the plan of its last tree.
  thread_local LayerFlattener flattener;
  if (!image.isEmpty()) flattener.flatten(root, image);
}

}  // namespace appkit
