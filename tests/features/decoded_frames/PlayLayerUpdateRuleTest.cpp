// Replaced in the recorder edition's tests by tests/editions/recorder/PlayLayerUpdateRuleTest.cpp.

#include <gtest/gtest.h>

#include <thread>

#include "PlayLayerFixture.h"
#include "PlayView.h"
#include "PlayViewDraw.h"
#include "PluginProperty.h"

// A playing layer draws once for each new picture: the engine's per-frame callback marks it.

namespace {

// Follows the update mark through a whole life of the layer. Display comes between the steps to
// clear the mark, so that each later check sees only what the call just before it did.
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
  // A second start during a play returns -1, whereas a stop of an idle layer returns 0.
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

  // The mark is set from another thread, as the engine would do it. The join makes the write
  // visible before the main thread reads the mark.
  std::thread engine([layer = m_layer.get()] { layer->refreshPlay(); });
  engine.join();
  EXPECT_TRUE(m_layer->needsUpdate());
  Display();
  EXPECT_EQ(m_overlayCalls, 2);
  EXPECT_FALSE(m_layer->needsUpdate());
}

TEST(PlayLayerUpdateRuleTest, TheFrameCallbackOnlyMarksTheCurrentPlayLayer) {
  const appkit::Ref<PlayView> view = appkit::makeRef<PlayView>(5, *CPluginProperty().GetColorProperty());
  PlayLayer* layer = view->curPlayLayer();
  view->setFrame(appkit::makeRect(0, 0, 8, 8));
  // Draws once to clear the mark a new layer starts with; otherwise the check after the callback
  // would pass without it.
  layer->setNeedsDisplay();
  appkit::Compositor::display(*layer);
  ASSERT_FALSE(layer->needsUpdate());
  // A call without a layer or view has to return without touching either.
  MXDrawFunc(0, nullptr, nullptr);
  std::thread engine([&view] { MXDrawFunc(0, view->curPlayLayer(), view.get()); });
  engine.join();
  EXPECT_TRUE(layer->needsUpdate());
  EXPECT_FALSE(layer->needsDisplay()) << "the repaint tick asks for the display, not the callback";
}

}  // namespace
