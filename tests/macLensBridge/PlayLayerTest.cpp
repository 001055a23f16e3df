#include "PlayLayer.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "Compositor.h"
#include "MediaLinkDso.h"
#include "MediaLinkSim.h"
#include "PlayViewPlayCall.h"
#include "PluginError.h"

namespace {

using appkit::Pixel;

constexpr int kWidth = 48;
constexpr int kHeight = 24;
constexpr unsigned kBackground = 0x996633;  // 0x00BBGGRR
const Pixel kBackgroundPixel{0x33, 0x66, 0x99, 255};
const Pixel kOverlayPixel{0, 255, 0, 255};

// Whatever the test hands it, as the layer's overlay function.
void CallOverlay(void* user) { (*static_cast<std::function<void()>*>(user))(); }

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

TEST_F(PlayLayerTest, StartsAndStopsAPlayOnce) {
  EXPECT_EQ(m_layer->backgroundColorVal(), kBackground);
  EXPECT_TRUE(m_layer->needsUpdate()) << "a new layer has something to draw";
  Display();
  EXPECT_FALSE(m_layer->needsUpdate());

  EXPECT_EQ(m_layer->stopPlay(), 0);
  EXPECT_FALSE(m_layer->needsUpdate()) << "stopping an idle layer asks for nothing";
  EXPECT_FALSE(m_layer->needsDisplay());

  EXPECT_EQ(m_layer->startPlay(), 0);
  EXPECT_TRUE(m_layer->isPlaying());
  EXPECT_TRUE(m_layer->needsUpdate());
  Display();
  EXPECT_EQ(m_layer->startPlay(), -1);
  EXPECT_FALSE(m_layer->needsUpdate()) << "a refused start changes nothing";

  EXPECT_EQ(m_layer->stopPlay(), 0);
  EXPECT_FALSE(m_layer->isPlaying());
  EXPECT_TRUE(m_layer->needsUpdate());
  EXPECT_TRUE(m_layer->needsDisplay()) << "one last display clears the picture";
}

TEST_F(PlayLayerTest, DrawsOnlyWhenTheUpdateMarkIsSetAndClearsIt) {
  ASSERT_EQ(m_layer->startPlay(), 0);
  Display();
  ASSERT_EQ(m_overlayCalls, 1);
  Display();
  EXPECT_EQ(m_overlayCalls, 1) << "without the mark the layer keeps its last pixels";

  std::thread engine([layer = m_layer.get()] { layer->refreshPlay(); });
  engine.join();
  EXPECT_TRUE(m_layer->needsUpdate());
  Display();
  EXPECT_EQ(m_overlayCalls, 2);
  EXPECT_FALSE(m_layer->needsUpdate());
}

TEST_F(PlayLayerTest, TheOverlayDrawsInLayerPixelsOnlyWhilePlaying) {
  m_overlay = [this] {
    ++m_overlayCalls;
    glColor3ub(kOverlayPixel.red, kOverlayPixel.green, kOverlayPixel.blue);
    glRecti(10, 2, 12, 5);  // pixels 10..11 x 2..4
  };
  Display();
  EXPECT_EQ(m_overlayCalls, 0) << "an idle layer draws no overlay";

  ASSERT_EQ(m_layer->startPlay(), 0);
  Display();
  EXPECT_EQ(m_overlayCalls, 1);
  EXPECT_EQ(At(10, 2), kOverlayPixel);
  EXPECT_EQ(At(11, 4), kOverlayPixel);
  EXPECT_NE(At(12, 4), kOverlayPixel);
  EXPECT_NE(At(11, 5), kOverlayPixel);
  EXPECT_NE(At(9, 2), kOverlayPixel);

  m_layer->rigisterDrawFun(nullptr, nullptr);
  m_layer->refreshPlay();
  Display();
  EXPECT_EQ(m_overlayCalls, 1) << "no function, no overlay";
}

// The stand-in engine renders a play into the layer through a render layer of its own.
class PlayLayerEngineTest : public PlayLayerTest {
 protected:
  void SetUp() override {
    PlayLayerTest::SetUp();
    MXSim_Reset();
    ASSERT_EQ(CMediaLinkDso::InitLib(LB_MEDIALINK_DIR), 0);
  }
  void TearDown() override {
    while (CMediaLinkDso::FiniLib() == 0) {
    }
    MXSim_Reset();
    SetPluginLastError(0);
  }

  int Play() {
    return PlayViewEnginePlay("sim://pattern?fps=25", "", 0, static_cast<appkit::Layer*>(m_layer.get()), "", "",
                              nullptr, -1);
  }
};

TEST_F(PlayLayerEngineTest, ShowsTheEnginesPictureWhilePlayingAndClearsItAfter) {
  const int play = Play();
  ASSERT_GE(play, 0);
  ASSERT_EQ(m_layer->sublayers().size(), 1u);
  Display();
  EXPECT_EQ(At(1, 1).alpha, 0) << "an idle layer leaves the engine's render layers alone";
  EXPECT_EQ(Shown(1, 1), kBackgroundPixel);

  ASSERT_EQ(m_layer->startPlay(), 0);
  Display();
  const Pixel picture = At(1, 1);
  EXPECT_EQ(picture.alpha, 255);
  EXPECT_NE(picture, kBackgroundPixel);
  EXPECT_EQ(Shown(1, 1), picture);
  EXPECT_EQ(m_overlayCalls, 1) << "the overlay follows the picture";

  EXPECT_EQ(m_layer->stopPlay(), 0);
  appkit::Compositor::display(*m_layer);
  EXPECT_EQ(At(1, 1).alpha, 0) << "the last display after a play clears the buffer";
  EXPECT_EQ(Shown(1, 1), kBackgroundPixel);

  EXPECT_EQ(CMediaLinkDso::Stop(play), 0);
  EXPECT_TRUE(m_layer->sublayers().empty());
}

}  // namespace
