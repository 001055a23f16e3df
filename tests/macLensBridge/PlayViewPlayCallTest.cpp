#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "IdleViewTest.h"
#include "PluginError.h"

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
