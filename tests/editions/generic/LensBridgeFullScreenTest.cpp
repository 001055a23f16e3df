/*
 * Drives the two kinds of full screen through simulated window events: the instance's, which shows
 * the whole grid, and a single view's own. The tests check which presses and keys act in each,
 * that a paused picture moves between the normal layer and the full-screen layer without waiting
 * for a new frame, and that stopping a view gives its layers back. Window, event monitor count and
 * play layers are checked on the way in and out, so that nothing stays behind after leaving.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MediaLinkSim.h"
#include "features/decoded_frames/DecodedFullScreen.h"

// The generic edition's full screens with the cells' own play layers, driven by the window server's
// events: the instance shows its N x N grid and only left presses and keys reach it; the view's own
// full screen takes double clicks and Esc only, and a view's stop leaves it.

namespace {

using namespace decoded_full_screen;

using LensBridgeFullScreenTest = DecodedFullScreenTest;

TEST_F(LensBridgeFullScreenTest, APressThereReachesTheViewUnderThePointer) {
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  // Window points count from the bottom left, so y = 90 is in the lower row of the 640 x 360
  // window, and x = 480 is in the right column: window 3.
  SendWindowEvent(appkit::EventType::LeftMouseDown, {480, 90}, 1);
  EXPECT_EQ(m_bridge->GetSelectedWndIndex(), 3);
  SendWindowEvent(appkit::EventType::LeftMouseDown, {160, 90}, 1);
  EXPECT_EQ(m_bridge->GetSelectedWndIndex(), 2);
  EXPECT_EQ(m_bridge->FullScreenDisplay(false), 0);
}

TEST_F(LensBridgeFullScreenTest, APausedViewDoubleClickedShowsItsLastFrameThereAtOnceAndBack) {
  const Bytes normal = PausedFrameOtherThan(0, {});
  ASSERT_FALSE(normal.empty());
  const Bars shownNormally = Displayed(0, *m_bridge->GetPluginLayer());
  ASSERT_EQ(shownNormally.size(), 8u);
  ASSERT_NE(shownNormally[0], shownNormally[1]) << "the pattern shows";
  // Another view is selected first, so that a single click passed on to a view would show as a
  // changed selection.
  m_bridge->WindowSelected(1);

  // The second argument is the click count: a double click enters the view's full screen.
  View(0).mouseDown(0, 2, {160, 120});
  ASSERT_TRUE(View(0).isInFullScreenMode());
  EXPECT_TRUE(Window().isVisible());
  // One event monitor is installed while the full screen is up, and it has to be gone after each
  // way of leaving.
  EXPECT_EQ(appkit::Application::monitorCount(), 1u);
  EXPECT_EQ(View(0).curPlayLayer()->frame().size, (appkit::Size{640, 360}));
  EXPECT_EQ(Displayed(0, *Window().layer()), shownNormally) << "the last frame, before any new one";

  SendWindowEvent(appkit::EventType::LeftMouseDown, {320, 180}, 1);
  EXPECT_TRUE(View(0).isInFullScreenMode());
  EXPECT_EQ(m_bridge->GetSelectedWndIndex(), 1) << "a single click passes on to no view";
  PressKey(36);
  EXPECT_TRUE(View(0).isInFullScreenMode()) << "another key passes";

  // A frame unlike the first is needed here; otherwise the picture shown after leaving could be
  // the old one still in the normal layer.
  const Bytes latest = PausedFrameOtherThan(0, normal);
  ASSERT_FALSE(latest.empty());
  const Bars shownThere = Displayed(0, *Window().layer());
  ASSERT_NE(shownThere, shownNormally) << "the bars moved";
  SendWindowEvent(appkit::EventType::LeftMouseDown, {320, 180}, 2);
  EXPECT_FALSE(View(0).isInFullScreenMode()) << "a double click leaves";
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(appkit::Application::monitorCount(), 0u);
  EXPECT_EQ(Displayed(0, *m_bridge->GetPluginLayer()), shownThere) << "the full screen's last frame, back at once";

  View(0).enterFullScreenMode();
  ASSERT_TRUE(View(0).isInFullScreenMode());
  PressKey(kEscape);
  EXPECT_FALSE(View(0).isInFullScreenMode()) << "Esc leaves";
  EXPECT_EQ(appkit::Application::monitorCount(), 0u);
}

TEST_F(LensBridgeFullScreenTest, StopGivesTheFullScreenLayersBack) {
  PlayLayer* own = View(1).curPlayLayer();
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  // Waits until the full-screen layer holds picture data, so that the stop below has something to
  // release.
  ASSERT_TRUE(WaitFor([&] { return CellPlayLayer(1).yuvDataSize() != 0; }));
  EXPECT_EQ(m_bridge->Stop(1), 0);
  // In the instance's full screen the view's current layer remains its own, so the stop must end
  // both that layer and the cell's.
  EXPECT_EQ(View(1).curPlayLayer(), own) << "the instance's full screen holds the view still";
  EXPECT_FALSE(own->isPlaying());
  EXPECT_FALSE(CellPlayLayer(1).isPlaying());
  EXPECT_EQ(CellPlayLayer(1).dataBufSize(), 0u);
  EXPECT_TRUE(Window().isVisible());
  ASSERT_EQ(m_bridge->FullScreenDisplay(false), 0);
  EXPECT_EQ(View(1).curPlayLayer(), own);
  EXPECT_FALSE(own->isPlaying()) << "taking back starts nothing";

  appkit::Layer* ownCell = View(2).layer();
  View(2).enterFullScreenMode();
  ASSERT_TRUE(View(2).isInFullScreenMode());
  // Read before the stop, because the expected engine calls are built from it.
  const int play = View(2).GetPlayID();
  // The log then holds just the calls made by the stop.
  MXSim_ClearCalls();
  EXPECT_EQ(m_bridge->Stop(2), 0);
  EXPECT_FALSE(View(2).isInFullScreenMode());
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(appkit::Application::monitorCount(), 0u);
  EXPECT_EQ(View(2).layer(), ownCell);
  EXPECT_FALSE(View(2).curPlayLayer()->isPlaying());
  EXPECT_FALSE(CellPlayLayer(0).isPlaying());
  // The display callback is cleared exactly once and the play stopped exactly once. The two checks
  // look at separate lists, so they do not fix the order between the calls.
  EXPECT_EQ(EngineSession::CallsOf("MX_SetDisplayCallBack"),
            std::vector<std::string>{"MX_SetDisplayCallBack(" + std::to_string(play) + ", NULL, NULL)"});
  EXPECT_EQ(EngineSession::CallsOf("MX_Stop"), std::vector<std::string>{"MX_Stop(" + std::to_string(play) + ")"});
}

}  // namespace
