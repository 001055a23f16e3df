#pragma once

// A play-layer-like OpenGL layer for pixel tests of overlay drawing: it clears
// to a known background, sets one unit a pixel with the origin at the bottom
// left, then runs the overlay under test with its context current.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "Compositor.h"
#include "OpenGLLayer.h"

namespace overlay_pixels {

using appkit::Pixel;

const Pixel kBackground{51, 102, 153, 255};
constexpr unsigned kWidth = 40;
constexpr unsigned kHeight = 30;

// Draws like the play layer: a known background, one unit a pixel with the
// origin at the bottom left, then the overlay.
class OverlayLayer : public appkit::OpenGLLayer {
 public:
  std::function<void()> overlay;

  void drawInCGLContext(appkit::GLContext& context, const appkit::GLPixelFormat& pixelFormat,
                        appkit::TimeInterval layerTime, const appkit::DisplayTime& displayTime) override {
    glClearColor(kBackground.red / 255.0f, kBackground.green / 255.0f, kBackground.blue / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glOrtho(0, bounds().width(), 0, bounds().height(), 0, 1);
    if (overlay) overlay();
    OpenGLLayer::drawInCGLContext(context, pixelFormat, layerTime, displayTime);
  }
};

// Pixels are read in OpenGL coordinates: (0, 0) is the bottom-left pixel.
struct LitBox {
  int left = 1 << 30;
  int bottom = 1 << 30;
  int right = -1;
  int top = -1;
};

class OverlayPixelTest : public ::testing::Test {
 protected:
  void draw(std::function<void()> overlay, unsigned width = kWidth, unsigned height = kHeight) {
    layer->setFrame(appkit::makeRect(0, 0, width, height));
    layer->overlay = std::move(overlay);
    layer->setNeedsDisplay();
    appkit::Compositor::display(*layer);
    ASSERT_NE(layer->context(), nullptr);
  }
  Pixel at(int x, int y) const { return layer->context()->pixel(x, y); }
  bool lit(int x, int y) const { return at(x, y) != kBackground; }
  LitBox litBox() const {
    LitBox box;
    for (int y = 0; y < layer->context()->height(); ++y) {
      for (int x = 0; x < layer->context()->width(); ++x) {
        if (!lit(x, y)) continue;
        box = {std::min(box.left, x), std::min(box.bottom, y), std::max(box.right, x), std::max(box.top, y)};
      }
    }
    return box;
  }
  bool nothingLit() const { return litBox().right < 0; }

  appkit::Ref<OverlayLayer> layer = appkit::makeRef<OverlayLayer>();
};

}  // namespace overlay_pixels
