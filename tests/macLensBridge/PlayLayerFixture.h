#pragma once

// A play layer of 48 x 24 pixels whose overlay function counts its calls, or runs what a test
// sets, displayed as the window server displays it after a repaint tick.

#include <gtest/gtest.h>

#include <functional>

#include "Compositor.h"
#include "PlayLayer.h"

using appkit::Pixel;

constexpr int kWidth = 48;
constexpr int kHeight = 24;
constexpr unsigned kBackground = 0x996633;  // 0x00BBGGRR
const Pixel kBackgroundPixel{0x33, 0x66, 0x99, 255};
const Pixel kOverlayPixel{0, 255, 0, 255};

// Whatever the test hands it, as the layer's overlay function.
inline void CallOverlay(void* user) { (*static_cast<std::function<void()>*>(user))(); }

class PlayLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_layer->setFrame(appkit::makeRect(0, 0, kWidth, kHeight));
    m_layer->rigisterDrawFun(&CallOverlay, &m_overlay);
  }

  // A display as the window server makes it after the repaint tick.
  void Display() {
    m_layer->setNeedsDisplay();
    appkit::Compositor::display(*m_layer);
  }
  // A pixel of the layer's buffer, (0, 0) at the bottom left.
  Pixel At(int x, int y) const { return m_layer->context()->pixel(x, y); }
  // The layer's buffer painted: nothing where it is transparent, so the background shows.
  Pixel Shown(int x, int y) const { return appkit::Compositor::snapshot(*m_layer).pixel(x, kHeight - 1 - y); }

  appkit::Ref<PlayLayer> m_layer = appkit::makeRef<PlayLayer>(kBackground);
  int m_overlayCalls = 0;
  std::function<void()> m_overlay = [this] { ++m_overlayCalls; };
};
