/*
 * Sends snap pick events to the bridge, first directly and then through real mouse clicks on a
 * view, and compares the resulting page calls. Each call carries an event number, the shape's id
 * and its type. NewCalls() returns just the calls since it was last asked, so each step checks its
 * own.
 */
#include "EditionConfig.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LensBridge.h"
#include "MediaLinkSim.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PluginError.h"
#include "ShowViews.h"
#include "LensBridgeEventsFixture.h"

// The page events of a snap line or shape picked with the mouse.

namespace {

TEST_F(LensBridgeEventsTest, PickedShapesReachThePageWithTheirIdAndType) {
  m_bridge.OnSubWndEvent(17, 0);
  m_bridge.OnSubWndEvent(18, 0);
  m_bridge.OnSubWndEvent(19, 0);
  EXPECT_EQ(NewCalls(), (std::vector<std::string>{"javascript:PluginEventHandler(67, 0, -1)",
                                                  "javascript:PluginEventHandler(68, 0, 1)",
                                                  "javascript:PluginEventHandler(68, 0, 0)"}))
      << "nothing selected: default records of the kind";
  ASSERT_EQ(m_bridge.SetSnapLineInfo(kSnapLineText.c_str()), 0);
  ASSERT_EQ(m_bridge.SetSnapPolygonInfo(kSnapPolygonText.c_str()), 0);
  ASSERT_EQ(m_bridge.SetPlayModeType(6), 0);
  ASSERT_EQ(m_bridge.SetSnapDrawMode(0, 3), 0);
  // Window 0 fills the 640 x 480 area: the line at y 240, the triangle's inside at (128, 72).
  PlayView& view = *m_bridge.GetPlayView(0);
  // Mouse points count y from the bottom and shapes from the top: the click at y 408 lies at 480 -
  // 408 = 72, inside the triangle. The line's y of 240 is the same either way.
  for (appkit::Point point : {appkit::Point{160, 240}, appkit::Point{128, 408}}) {
    view.mouseDown(0, 1, point);
    view.mouseUp(0, 1, point);
  }
  std::vector<std::string> picks;
  for (const std::string& call : NewCalls()) {
    // The clicks may cause other page calls too, so only the plugin events are kept for the
    // comparison.
    if (call.rfind("javascript:PluginEventHandler(", 0) == 0) {
      picks.push_back(call);
    }
  }
  EXPECT_EQ(picks, (std::vector<std::string>{"javascript:PluginEventHandler(67, 7, 3)",
                                             "javascript:PluginEventHandler(68, 9, 1)"}));
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEarlierCode));

  for (unsigned event : {17u, 18u, 19u}) {
    // The code is reset for each event, so that an error left by the one before cannot pass for
    // this one's. Window 64 is refused and the page hears nothing.
    SetPluginLastError(kEarlierCode);
    m_bridge.OnSubWndEvent(event, 64);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT) << event;
  }
  EXPECT_TRUE(NewCalls().empty());
}

}  // namespace
