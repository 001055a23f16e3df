// Replaced in the recorder edition's tests by tests/editions/recorder/PlayViewPlayCallTest.cpp.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "IdleViewTest.h"
#include "PlayViewRuleSteps.h"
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

// Each of the fire overlay's four parts follows its own setting: each flag on alone switches on its
// part only, and the overlay as a whole.
TEST_F(PlayViewPlayCallTest, EachPartOfTheFireOverlayTakesItsOwnSetting) {
  struct Case {
    const char* flag;
    int sub;
  };
  const Case cases[] = {{"ShowFireBox", 1}, {"ShowFireMaxTemp", 2}, {"ShowFireMaxTempPos", 4}, {"ShowFireDistance", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    std::string text = "<LocalConfigInfo>";
    for (const Case& other : cases) {
      text += std::string("<") + other.flag + ">" + (other.flag == c.flag ? "1" : "0") + "</" + other.flag + ">";
    }
    const SettingsScope settings(text + "</LocalConfigInfo>");
    ASSERT_TRUE(settings.applied());
    std::array<OverlayPart, 4> expected{{{1, 0}, {2, 0}, {4, 0}, {8, 0}}};
    for (OverlayPart& part : expected) part.value = part.sub == c.sub ? 1 : 0;
    EXPECT_EQ(FireOverlayParts(*CPluginManager::GetInstance()->GetLocalConfig()), expected);

    MXSim_ClearCalls();
    ASSERT_EQ(m_view->playWithURL("sim://pattern?w=160&h=120", "", 0, "", "", 0), 0);
    const std::vector<std::string> enables = EngineSession::CallsOf("MX_EnableIVS");
    ASSERT_GE(enables.size(), 5u);
    EXPECT_EQ(enables[4], "MX_EnableIVS(" + std::to_string(m_view->GetPlayID()) + ", 16, 1)");
    m_view->stop();
  }
}
