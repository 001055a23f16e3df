/*
 * Resets and initialises the simulated engine before a test and resets it afterwards, so handles
 * and counts start fresh, and gives tests helpers to start a play and read its state.
 */
#pragma once

#include <gtest/gtest.h>

#include "MediaLink.h"
#include "MediaLinkSim.h"

// A freshly initialised stand-in engine for each test.
class SimEngineTest : public ::testing::Test {
 protected:
  static constexpr const char* kAddress = "sim://pattern?fps=25&w=704&h=576";

  void SetUp() override {
    MXSim_Reset();
    ASSERT_EQ(MX_InitLib("."), 0);
  }
  void TearDown() override { MXSim_Reset(); }

  static int StartPlay(const char* url = kAddress, void* window = nullptr) {
    return MX_Play(url, "", 0, window, "", "", 0, nullptr, nullptr, -1);
  }

  static MXSim_PlayInfo Info(int play) {
    MXSim_PlayInfo info{};
    // A refused handle is reported without ending the test.
    EXPECT_EQ(MXSim_GetPlayInfo(play, &info), 0) << "play " << play;
    return info;
  }
};
