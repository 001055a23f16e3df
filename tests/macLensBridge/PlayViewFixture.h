#pragma once

#include "PlayView.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "Compositor.h"
#include "PlayViewDraw.h"
#include "PlayViewFishEye.h"
#include "PluginDelegate.h"
#include "TestPlayView.h"

using appkit::Pixel;

constexpr unsigned kCellColor = 0x202020;
constexpr unsigned kBorderColor = 0x0000FF;  // red, 0x00BBGGRR
constexpr unsigned kSelectColor = 0x00FF00;  // green
const Pixel kCellPixel{0x20, 0x20, 0x20, 255};
const Pixel kBorderPixel{255, 0, 0, 255};
const Pixel kSelectPixel{0, 255, 0, 255};

inline _COLOR_PROPERTY TestColors() {
  _COLOR_PROPERTY colors = *CPluginProperty().GetColorProperty();
  colors.SubBkColor = kCellColor;
  colors.SubBorderColor = kBorderColor;
  colors.SubBorderSelectColor = kSelectColor;
  return colors;
}

class PlayViewTest : public ::testing::Test {
 protected:
  void TearDown() override { SetPlayWndType(0); }

  // The view's cell alone on a root of the cell's size.
  appkit::Image Snapshot() {
    appkit::Ref<appkit::Layer> root = appkit::makeRef<appkit::Layer>();
    root->setFrame(m_view->layer()->frame());
    root->addSublayer(m_view->layer());
    appkit::Image image = appkit::Compositor::snapshot(*root);
    m_view->layer()->removeFromSuperlayer();
    return image;
  }

  appkit::Ref<TestView> m_view = appkit::makeRef<TestView>(5, TestColors());
};

// An engine's render layer that paints every picture black.
class BlackPicture : public appkit::OpenGLLayer {
 public:
  BlackPicture() { setHidden(true); }
  void drawInCGLContext(appkit::GLContext& context, const appkit::GLPixelFormat& pixelFormat,
                        appkit::TimeInterval layerTime, const appkit::DisplayTime& displayTime) override {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    OpenGLLayer::drawInCGLContext(context, pixelFormat, layerTime, displayTime);
  }
};

// The overlay of each play mode, drawn over a playing layer.
class DrawFunTest : public PlayViewTest {
 protected:
  static constexpr int kWidth = 60;
  static constexpr int kHeight = 40;

  void SetUp() override {
    m_view->setFrame(appkit::makeRect(0, 0, kWidth, kHeight));
    m_view->curPlayLayer()->addSublayer(appkit::makeRef<BlackPicture>().get());
    ASSERT_EQ(m_view->curPlayLayer()->startPlay(), 0);
    m_view->curPlayLayer()->rigisterDrawFun(&DrawFun, m_view.get());
    CZoomManager_mac& zoom = *m_view->zoomMgr();
    ASSERT_EQ(zoom.EnableZoom(ZOOM_MODE_3D, nullptr, nullptr), 0);
    zoom.MouseDown({10, 10}, kWidth, kHeight);
    zoom.MouseDrag({30, 25}, kWidth, kHeight);
  }

  // The layer's black picture and the view's overlay drawn into the layer's buffer.
  appkit::GLContext& Display() {
    PlayLayer* layer = m_view->curPlayLayer();
    layer->refreshPlay();
    layer->setNeedsDisplay();
    appkit::Compositor::display(*layer);
    return *layer->context();
  }
  // Red pixels of the zoom rubber band in the layer's buffer.
  int BandPixels() {
    const appkit::GLContext& context = Display();
    int count = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) count += context.pixel(x, y) == Pixel{255, 0, 0, 255};
    }
    return count;
  }
};
