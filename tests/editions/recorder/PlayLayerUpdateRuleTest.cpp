/*
 * Follows a play layer's update mark while it is idle, playing and stopped, with the count of
 * overlay calls as proof that a drawing took place. The second test hands a view's layer to the
 * engine's draw callback and expects the mark to stay unset.
 */
#include <gtest/gtest.h>

#include "PlayLayerFixture.h"
#include "PlayView.h"
#include "PlayViewDraw.h"
#include "PluginProperty.h"

// A playing layer draws at every repaint tick, new picture or not; the per-frame callback does
// nothing.

namespace {

TEST_F(PlayLayerTest, APlayingLayerDrawsAtEveryTickAStoppedOneOnce) {
  EXPECT_TRUE(m_layer->needsUpdate()) << "a new layer has something to draw";
  Display();
  EXPECT_FALSE(m_layer->needsUpdate()) << "an idle layer rests";

  ASSERT_EQ(m_layer->startPlay(), 0);
  for (int tick = 1; tick <= 3; ++tick) {
    Display();
    EXPECT_EQ(m_overlayCalls, tick);
    EXPECT_TRUE(m_layer->needsUpdate()) << "the mark stays while playing, tick " << tick;
  }
  EXPECT_EQ(m_layer->startPlay(), -1);

  ASSERT_EQ(m_layer->stopPlay(), 0);
  EXPECT_TRUE(m_layer->needsDisplay()) << "one last display clears the picture";
  Display();
  EXPECT_FALSE(m_layer->needsUpdate());
  // A second display after the stop; the count stays at the 3 reached while playing, so neither
  // display drew the overlay.
  Display();
  EXPECT_EQ(m_overlayCalls, 3) << "a stopped layer draws no overlay";
}

TEST(PlayLayerUpdateRuleTest, ThePerFrameCallbackLeavesTheLayerAlone) {
  const appkit::Ref<PlayView> view = appkit::makeRef<PlayView>(0, *CPluginProperty().GetColorProperty());
  PlayLayer& layer = *view->curPlayLayer();
  view->setFrame(appkit::makeRect(0, 0, 8, 8));
  // A new layer starts out marked, so it is displayed once first; otherwise the checks after the
  // callback would prove nothing.
  layer.setNeedsDisplay();
  appkit::Compositor::display(layer);
  ASSERT_FALSE(layer.needsUpdate());
  MXDrawFunc(0, layer.context(), view.get());
  EXPECT_FALSE(layer.needsUpdate());
  EXPECT_FALSE(layer.needsDisplay());
}

}  // namespace
