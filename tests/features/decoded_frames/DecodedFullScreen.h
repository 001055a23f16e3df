#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

#include "Compositor.h"
#include "PlayingGridFullScreen.h"

// The playing grid of PlayingGridFullScreen.h where DECODED_FRAMES is built, with the frames its
// play layers hold and show: the full-screen window has a play layer of its own in each cell.

namespace decoded_full_screen {

using Bytes = std::vector<unsigned char>;
using Bars = std::vector<appkit::Pixel>;

// The frame a layer holds; empty without one.
inline Bytes FrameOf(PlayLayer& layer) {
  _YUVDATA frame;
  if (layer.currentYUVData(&frame) != 0) return {};
  return Bytes(frame.buffer.get(), frame.buffer.get() + frame.size);
}

// The colours of the eight bars of the test pattern, read across the middle of the layer's buffer.
inline Bars BarsShownBy(const PlayLayer& layer) {
  Bars bars;
  const appkit::GLContext* context = layer.context();
  if (context == nullptr) return bars;
  const int width = static_cast<int>(layer.bounds().width());
  const int height = static_cast<int>(layer.bounds().height());
  for (int slot = 0; slot < 8; ++slot) bars.push_back(context->pixel((2 * slot + 1) * width / 16, height / 2));
  return bars;
}

class DecodedFullScreenTest : public PlayingGridFullScreenTest {
 protected:
  // The play layer of the full-screen window's cell.
  PlayLayer& CellPlayLayer(std::size_t cell) {
    const auto cells = Window().layer()->sublayers();
    return dynamic_cast<PlayLayer&>(*cells.at(cell)->sublayers().at(0));
  }
  // The bound only keeps a broken engine from hanging the test.
  static bool WaitFor(const std::function<bool()>& done) {
    for (int tries = 0; tries < 2000 && !done(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
  }
  // Pauses the view's play once its current layer holds a frame other than `old`, and keeps no
  // frame of the engine in flight; the frame held then.
  Bytes PausedFrameOtherThan(unsigned view, const Bytes& old) {
    for (int tries = 0; tries < 20; ++tries) {
      m_bridge->Resume(static_cast<int>(view));
      WaitFor([&] {
        const Bytes now = FrameOf(*View(view).curPlayLayer());
        return !now.empty() && now != old;
      });
      m_bridge->Pause(static_cast<int>(view));
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const Bytes frame = FrameOf(*View(view).curPlayLayer());
      if (!frame.empty() && frame != old) return frame;
    }
    return {};
  }
  // What the layer shows after the repaint tick and the window server's display of `root`.
  Bars Displayed(unsigned view, appkit::Layer& root) {
    View(view).setNeedsDisplay();
    appkit::Compositor::display(root);
    return BarsShownBy(*View(view).curPlayLayer());
  }
};

}  // namespace decoded_full_screen
