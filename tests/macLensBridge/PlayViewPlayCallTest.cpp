// Replaced in the recorder edition's tests by tests/editions/recorder/PlayViewPlayCallTest.cpp.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "IdleViewTest.h"
#include "PluginError.h"
#include "SettingsScope.h"

// The camera edition's engine play of a view and its analysis-overlay settings.

using PlayViewPlayCallTest = IdleViewTest;

TEST_F(PlayViewPlayCallTest, PlayHandsTheEngineItsArgumentsAndTheOverlaySwitches) {
  MXSim_ClearCalls();
  ASSERT_EQ(m_view->playWithURL("sim://pattern?w=160&h=120", "user:secret", 3, "s", "e", 0), 0);
  const std::string play = std::to_string(m_view->GetPlayID());
  char window[32];
  std::snprintf(window, sizeof window, "%p", static_cast<void*>(m_view->curPlayLayer()));
  const std::vector<std::string> expected = {"MX_Play(\"sim://pattern?w=160&h=120\", ***, 3, " + std::string(window) +
                                             ", \"s\", \"e\", 0, NULL, NULL, 0)"};
  EXPECT_EQ(EngineSession::CallsOf("MX_Play"), expected);
  EXPECT_EQ(EngineSession::CallsOf("MX_SetDisplayBuf").size(), 1u);
  EXPECT_EQ(EngineSession::CallsOf("MX_RigisterDrawFun").size(), 1u);
  EXPECT_EQ(EngineSession::CallsOf("MX_EnableIVS"),
            (std::vector<std::string>{"MX_EnableIVS(" + play + ", 1, 0)", "MX_EnableIVS(" + play + ", 2, 0)",
                                      "MX_EnableIVS(" + play + ", 4, 0)", "MX_EnableIVS(" + play + ", 8, 1)",
                                      "MX_EnableIVS(" + play + ", 16, 0)", "MX_EnableIVS(" + play + ", 32, 0)"}));
  // Default settings: only the picture information is on. The engine has no private-data overlay functions: the
  // play succeeds with 600 left behind.
  EXPECT_EQ(GetPluginLastError(), 600);
}

// Each switch follows its own setting: IVS on, the position texts on and the picture texts off, one
// fire and one temperature flag each, and 15 display buffers.
TEST_F(PlayViewPlayCallTest, OtherSettingsReachTheirOverlaySwitchesAndTheDisplayBuffers) {
  const SettingsScope settings(
      "<LocalConfigInfo><IVSMode>1</IVSMode><OSDPosInfo>1</OSDPosInfo><OSDPicInfo>0</OSDPicInfo>"
      "<ShowFireDistance>1</ShowFireDistance><ShowTemLine>1</ShowTemLine><BuffNumberType>3</BuffNumberType>"
      "</LocalConfigInfo>");
  ASSERT_TRUE(settings.applied());
  MXSim_ClearCalls();
  ASSERT_EQ(m_view->playWithURL("sim://pattern?w=160&h=120", "user:secret", 0, "", "", 0), 0);
  const std::string play = std::to_string(m_view->GetPlayID());
  EXPECT_EQ(EngineSession::CallsOf("MX_SetDisplayBuf"), std::vector<std::string>{"MX_SetDisplayBuf(15)"});
  EXPECT_EQ(EngineSession::CallsOf("MX_EnableIVS"),
            (std::vector<std::string>{"MX_EnableIVS(" + play + ", 1, 1)", "MX_EnableIVS(" + play + ", 2, 1)",
                                      "MX_EnableIVS(" + play + ", 4, 1)", "MX_EnableIVS(" + play + ", 8, 0)",
                                      "MX_EnableIVS(" + play + ", 16, 1)", "MX_EnableIVS(" + play + ", 32, 1)"}));
}
