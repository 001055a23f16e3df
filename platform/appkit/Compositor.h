// Compositor: what the window server does with a layer tree.
//
// display(root) runs displayIfNeeded() on every layer of the tree that is not
// hidden (nor below a hidden layer), superlayers before their sublayers, with
// the main run loop's clock as layer time: plain layers drop their mark,
// OpenGL layers marked for display draw (see OpenGLLayer.h).
//
// snapshot(root) flattens the tree into one image of the root's size (the
// fraction dropped; the empty image when that is below 1 or above
// Image::kMaxSide). The root's own origin is ignored: its bottom-left corner is
// the image's bottom-left pixel, and a y upwards in layer coordinates becomes
// row (height - y) counted from the top. Each layer that is shown paints, in
// this order and blended over what lies below by its alpha: its background
// colour over its frame, its contents (an OpenGL layer's buffer) from the
// bottom-left corner of its frame and clipped to the frame, its sublayers in
// order of z position (equal ones in list order), and its border inside the
// frame. Frame edges and the border width are rounded to whole pixels; a
// border wider than 0 is at least one pixel wide.
//
// A test takes a picture with snapshot(root) and reads it with Image::pixel(x,
// y) (y from the top), or writes it with Image::writePNG(path).
#pragma once

#include "Image.h"
#include "Layer.h"

namespace appkit {

class APPKIT_API Compositor {
 public:
  Compositor() = delete;

  static void display(Layer& root);
  static Image snapshot(const Layer& root);
  // The same picture into `image`, whose pixels are reused when it has the
  // root's size already (as a window keeps its frame from one repaint to the
  // next); the empty image when the root has no usable size.
  static void snapshot(const Layer& root, Image& image);
};

}  // namespace appkit
