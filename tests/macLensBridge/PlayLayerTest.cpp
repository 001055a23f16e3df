// Replaced in the editions with DECODED_FRAMES by tests/features/decoded_frames/PlayLayerTest.cpp.

#include "PlayLayer.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "Compositor.h"
#include "MediaLinkDso.h"
#include "MediaLinkSim.h"
#include "PlayViewPlayCall.h"
#include "PlayLayerFixture.h"
#include "PluginError.h"

namespace {

TEST_F(PlayLayerTest, TheOverlayDrawsInLayerPixelsOnlyWhilePlaying) {
  m_overlay = [this] {
    ++m_overlayCalls;
    glColor3ub(kOverlayPixel.red, kOverlayPixel.green, kOverlayPixel.blue);
    glRecti(10, 2, 12, 5);  // pixels 10..11 x 2..4
  };
  Display();
  EXPECT_EQ(m_overlayCalls, 0) << "an idle layer draws no overlay";

  // The same overlay and display gave no call before startPlay, so the single call counted next is
  // due to the play state alone.
  ASSERT_EQ(m_layer->startPlay(), 0);
  Display();
  EXPECT_EQ(m_overlayCalls, 1);
  EXPECT_EQ(At(10, 2), kOverlayPixel);
  EXPECT_EQ(At(11, 4), kOverlayPixel);
  // The neighbours just right of, above and left of the rectangle show that overlay units are
  // whole layer pixels, without offset or scaling.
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
    // Repeats until FiniLib returns something other than 0, so no initialisation is left for the
    // next test.
    while (CMediaLinkDso::FiniLib() == 0) {
    }
    MXSim_Reset();
    SetPluginLastError(0);
  }

  // Returns the play's handle, which the test must later give to CMediaLinkDso::Stop.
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
  // The default overlay only counts its calls and paints nothing, so this pixel is the engine's.
  const Pixel picture = At(1, 1);
  EXPECT_EQ(picture.alpha, 255);
  EXPECT_NE(picture, kBackgroundPixel);
  EXPECT_EQ(Shown(1, 1), picture);
  EXPECT_EQ(m_overlayCalls, 1) << "the overlay follows the picture";

  EXPECT_EQ(m_layer->stopPlay(), 0);
  // Displayed without the setNeedsDisplay() call of Display(), so the test itself does not mark
  // the layer. The render layer is still attached here, which shows that the clearing does not
  // depend on its removal.
  appkit::Compositor::display(*m_layer);
  EXPECT_EQ(At(1, 1).alpha, 0) << "the last display after a play clears the buffer";
  EXPECT_EQ(Shown(1, 1), kBackgroundPixel);

  EXPECT_EQ(CMediaLinkDso::Stop(play), 0);
  EXPECT_TRUE(m_layer->sublayers().empty());
}

}  // namespace
