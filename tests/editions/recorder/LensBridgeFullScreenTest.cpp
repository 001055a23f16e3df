/*
 * Puts a playing grid into full screen through the bridge or a view, sends it mouse and key
 * events, and reads the outcome from the selected index, the layers' frames and parents, the
 * number of event monitors and the engine's call log. The full screen has to be on before an event
 * is sent, because the events are aimed at the shown window. Tests that look at engine calls clear
 * the log after entering, so that only the later calls count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MediaLinkSim.h"
#include "PlayingGridFullScreen.h"

// The recorder's full screens, driven by the window server's events: the instance shows its N x N
// grid and only left presses and keys reach it; a view's stop leaves the view's own full screen first.

namespace {

// The names of the engine calls logged since the last clear, in order.
std::vector<std::string> CallNames() {
  // Cutting each entry at its first parenthesis drops the arguments, so a logged MX_Stop(3) gives
  // MX_Stop. An entry without one is kept whole, since find then returns npos.
  std::vector<std::string> names;
  for (int i = 0; i < MXSim_GetCallCount(); ++i) {
    char entry[1024];
    MXSim_GetCall(i, entry, sizeof entry);
    const std::string call(entry);
    names.push_back(call.substr(0, call.find('(')));
  }
  return names;
}

using LensBridgeFullScreenTest = PlayingGridFullScreenTest;

TEST_F(LensBridgeFullScreenTest, TheInstanceShowsItsGridOnceAndAClickSelectsAWindow) {
  EXPECT_EQ(m_bridge->FullScreenDisplay(false), -1) << "off while off";
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  EXPECT_EQ(m_bridge->FullScreenDisplay(true), -1) << "on while on";
  EXPECT_EQ(appkit::Application::monitorCount(), 1u);
  EXPECT_EQ(Window().playViews().size(), 4u);
  EXPECT_EQ(View(3).layer()->frame(), R(320, 0, 320, 180));

  // The origin is at the bottom left: (480, 90) is the centre of view 3's frame, 320 + 160 across
  // and 0 + 90 up. (160, 90) is in the cell to its left, which is view 2.
  SendWindowEvent(appkit::EventType::LeftMouseDown, {480, 90}, 1);
  EXPECT_EQ(m_bridge->GetSelectedWndIndex(), 3);
  SendWindowEvent(appkit::EventType::LeftMouseDown, {160, 90}, 1);
  EXPECT_EQ(m_bridge->GetSelectedWndIndex(), 2);

  PressKey(36);
  EXPECT_TRUE(Window().isVisible()) << "another key passes";
  PressKey(kEscape);
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(appkit::Application::monitorCount(), 0u);
  // Back in the page, the view hangs under the plugin layer again and its height is 240 instead of
  // the 180 it had on the screen.
  EXPECT_EQ(View(3).layer()->superlayer(), m_bridge->GetPluginLayer());
  EXPECT_EQ(View(3).layer()->frame(), R(320, 0, 320, 240));
  EXPECT_EQ(m_bridge->FullScreenDisplay(false), -1) << "Esc left it";
}

TEST_F(LensBridgeFullScreenTest, ADragReachesNoViewThere) {
  ASSERT_EQ(m_bridge->EnableZoom(0, 0), 0);
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  // Zoom is already on for view 0, so a drag that got through could set a region. Clearing here
  // keeps calls made by the switch out of the check.
  MXSim_ClearCalls();
  SendWindowEvent(appkit::EventType::LeftMouseDown, {20, 340}, 1);
  SendWindowEvent(appkit::EventType::LeftMouseDragged, {300, 200});
  SendWindowEvent(appkit::EventType::LeftMouseUp, {300, 200}, 1);
  EXPECT_EQ(EngineSession::CallsOf("MX_SetDisplayRegion"), std::vector<std::string>{}) << "no zoom rectangle";
  EXPECT_EQ(m_bridge->GetSelectedWndIndex(), 0) << "the press selected";
}

TEST_F(LensBridgeFullScreenTest, PressesGoToAMaximisedViewAndEscShowsItNormalFirst) {
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  SendWindowEvent(appkit::EventType::LeftMouseDown, {480, 90}, 2);
  ASSERT_TRUE(View(3).isMaximize());
  // In the grid this point belongs to the upper left cell, so an unchanged index of 3 shows that
  // the press was not matched against the grid's cells.
  SendWindowEvent(appkit::EventType::LeftMouseDown, {160, 270}, 1);
  EXPECT_EQ(m_bridge->GetSelectedWndIndex(), 3) << "the maximised view takes the press wherever it is";

  PressKey(kEscape);
  EXPECT_FALSE(View(3).isMaximize());
  EXPECT_TRUE(Window().isVisible()) << "the first Esc stays";
  PressKey(kEscape);
  EXPECT_FALSE(Window().isVisible());
}

TEST_F(LensBridgeFullScreenTest, ASingleWindowGridTakesNoPress) {
  m_bridge->ArrangeWindow(1);
  m_bridge->WindowSelected(5);
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  EXPECT_EQ(Window().playViews().size(), 1u);
  SendWindowEvent(appkit::EventType::LeftMouseDown, {320, 180}, 1);
  EXPECT_EQ(m_bridge->GetSelectedWndIndex(), 5);
  EXPECT_EQ(m_bridge->FullScreenDisplay(false), 0);
}

TEST_F(LensBridgeFullScreenTest, StopLeavesTheViewsOwnFullScreenBeforeThePlayEnds) {
  // Kept from before the full screen, to prove below that the view ends up with the same cell
  // layer.
  appkit::Layer* ownCell = View(1).layer();
  ASSERT_EQ(m_bridge->EnableZoom(1, 0), 0);
  View(1).enterFullScreenMode();
  ASSERT_TRUE(View(1).isInFullScreenMode());
  MXSim_ClearCalls();
  EXPECT_EQ(m_bridge->Stop(1), 0);
  EXPECT_FALSE(View(1).isInFullScreenMode());
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(appkit::Application::monitorCount(), 0u);
  EXPECT_EQ(View(1).layer(), ownCell);
  EXPECT_EQ(View(1).curPlayLayer()->superlayer(), ownCell);
  // The order matters: the region and the display callback are dealt with while the play still
  // exists, and MX_Stop comes last.
  EXPECT_EQ(CallNames(), (std::vector<std::string>{"MX_SetDisplayRegion", "MX_SetDisplayCallBack", "MX_Stop"}));
}

}  // namespace
