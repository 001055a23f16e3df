#pragma once

// A play layer of a given size whose overlay function runs what a test sets (by default it counts
// its calls), displayed as the window server displays it after a repaint tick.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "Compositor.h"
#include "PlayLayer.h"

// Whatever the test hands it, as the layer's overlay function.
inline void CallOverlay(void* user) { (*static_cast<std::function<void()>*>(user))(); }

class OverlayPlayLayerFixture : public ::testing::Test {
 protected:
  OverlayPlayLayerFixture(appkit::Ref<PlayLayer> layer, int width, int height)
      : m_layer(std::move(layer)), m_width(width), m_height(height) {}

  void SetUp() override {
    m_layer->setFrame(appkit::makeRect(0, 0, m_width, m_height));
    m_layer->rigisterDrawFun(&CallOverlay, &m_overlay);
  }

  // A display as the window server makes it after the repaint tick.
  void Display() {
    m_layer->setNeedsDisplay();
    appkit::Compositor::display(*m_layer);
  }

  appkit::Ref<PlayLayer> m_layer;
  int m_width;
  int m_height;
  int m_overlayCalls = 0;
  std::function<void()> m_overlay = [this] { ++m_overlayCalls; };
};
