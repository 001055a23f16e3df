/*
 * Checks that the page's playback source type is limited to its range and shapes the plays started
 * after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LensBridge.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PluginError.h"
#include "ShowViews.h"
#include "LensBridgePlayFixture.h"

// The page's choice of the playback source group.

namespace {

TEST_F(LensBridgePlayTest, PlayBackTypeChoosesTheSourceGroupOfLaterPlays) {
  EXPECT_EQ(m_bridge.SetPlayBackType(4), -1);
  ExpectCode(5);
  EXPECT_EQ(m_bridge.SetPlayBackType(-1), -1);
  ExpectCode(5);
  ASSERT_EQ(m_bridge.SetPlayBackType(1), 0);
  ASSERT_EQ(Play(0), 0);
  ASSERT_EQ(m_bridge.SetPlayBackType(2), 0);
  ASSERT_EQ(Play(1), 0);
  // The group shows in the last argument of each play: type 1 gives 0 and type 2 gives -1.
  const std::vector<std::string> plays = EngineSession::CallsOf("MX_Play");
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_TRUE(plays[0].ends_with(", 0)")) << plays[0];
  EXPECT_TRUE(plays[1].ends_with(", -1)")) << plays[1];
}

}  // namespace
