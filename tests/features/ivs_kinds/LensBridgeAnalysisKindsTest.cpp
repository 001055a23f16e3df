/*
 * Switches one analysis kind of a playing window on and off through the bridge, and reads the
 * play's kinds back from the simulated engine after each step.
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

// The analysis switch by kind of a window's play.

namespace {

TEST_F(LensBridgeInputTest, EnableIVSSwitchesAnAnalysisKindOfTheWindowsPlay) {
  ASSERT_EQ(m_bridge.Play(kStream, "user:secret", 1, "", ""), 0);
  const int play = View(1).GetPlayID();
  MXSim_PlayInfo info{};
  ASSERT_EQ(MXSim_GetPlayInfo(play, &info), 0);
  const unsigned before = info.analysisKinds;
  // The kind's bit must be clear at the start, or switching it on would change nothing. Comparing
  // whole masks afterwards also shows that the other kinds keep their state.
  ASSERT_EQ(before & 64u, 0u);
  EXPECT_EQ(m_bridge.EnableIVS(1, 64, true), 0);
  ASSERT_EQ(MXSim_GetPlayInfo(play, &info), 0);
  EXPECT_EQ(info.analysisKinds, before | 64u);
  EXPECT_EQ(m_bridge.EnableIVS(1, 64, false), 0);
  ASSERT_EQ(MXSim_GetPlayInfo(play, &info), 0);
  EXPECT_EQ(info.analysisKinds, before);
}

}  // namespace
