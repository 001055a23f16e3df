#pragma once

// The common play layer fixture at 48 x 24 pixels over a known background colour.

#include "Compositor.h"
#include "OverlayPlayLayerFixture.h"

using appkit::Pixel;

constexpr int kWidth = 48;
constexpr int kHeight = 24;
constexpr unsigned kBackground = 0x996633;  // 0x00BBGGRR
const Pixel kBackgroundPixel{0x33, 0x66, 0x99, 255};
const Pixel kOverlayPixel{0, 255, 0, 255};

class PlayLayerTest : public OverlayPlayLayerFixture {
 protected:
  PlayLayerTest() : OverlayPlayLayerFixture(appkit::makeRef<PlayLayer>(kBackground), kWidth, kHeight) {}

  // A pixel of the layer's buffer, (0, 0) at the bottom left.
  Pixel At(int x, int y) const { return m_layer->context()->pixel(x, y); }
  // The layer's buffer painted: nothing where it is transparent, so the background shows.
  Pixel Shown(int x, int y) const { return appkit::Compositor::snapshot(*m_layer).pixel(x, kHeight - 1 - y); }
};
