#pragma once

// A view's play layer as it stands during a play: an opaque grey picture, as the engine's render
// layer draws it (or, where the layer draws decoded frames, a grey frame), with the view's overlay
// function drawn over it at every display.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "Compositor.h"
#include "PlayView.h"
#include "PlayViewDraw.h"

class GreyPicture : public appkit::OpenGLLayer {
 public:
  void drawInCGLContext(appkit::GLContext& context, const appkit::GLPixelFormat& pixelFormat,
                        appkit::TimeInterval layerTime, const appkit::DisplayTime& displayTime) override {
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    OpenGLLayer::drawInCGLContext(context, pixelFormat, layerTime, displayTime);
  }
};

class PlayingLayer {
 public:
  explicit PlayingLayer(PlayView& view) : m_layer(*view.curPlayLayer()) {
#if LB_FEATURE_DECODED_FRAMES
    EXPECT_EQ(m_layer.startPlay(), 0);
    // A grey decoded frame, which the layer draws over its whole buffer.
    const std::vector<char> grey = {126, -128, 126, -128};
    m_layer.setYUVDataWithBuf(grey.data(), static_cast<int>(grey.size()), 2, 1);
#else
    m_layer.addSublayer(appkit::makeRef<GreyPicture>().get());
    EXPECT_EQ(m_layer.startPlay(), 0);
#endif
    m_layer.rigisterDrawFun(&DrawFun, &view);
  }
  ~PlayingLayer() { m_layer.stopPlay(); }
  PlayingLayer(const PlayingLayer&) = delete;
  PlayingLayer& operator=(const PlayingLayer&) = delete;

  // One frame: the picture, then the overlays of the view's play mode.
  void display() {
    m_layer.refreshPlay();
    m_layer.setNeedsDisplay();
    appkit::Compositor::display(m_layer);
    ASSERT_NE(m_layer.context(), nullptr);
  }
  // OpenGL's coordinates: rows count from the bottom.
  appkit::Pixel pixel(int x, int y) const { return m_layer.context()->pixel(x, y); }
  // A line through integer vertices may light the pixel on either side.
  bool redNear(int x, int y) const { return shows(x, y, {255, 0, 0, 255}, 1); }
  // Whether a pixel of the colour lies within `reach` of (x, y) on both axes.
  bool shows(int x, int y, const appkit::Pixel& colour, int reach) const {
    for (int dx = -reach; dx <= reach; ++dx)
      for (int dy = -reach; dy <= reach; ++dy)
        if (pixel(x + dx, y + dy) == colour) return true;
    return false;
  }

 private:
  PlayLayer& m_layer;
};
