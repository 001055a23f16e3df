/*
 * Provides a started engine and a bridge with its views shown, for tests that play a stream and
 * check the error code it leaves.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LensBridge.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PluginError.h"
#include "ShowViews.h"

constexpr unsigned kEarlierCode = 4242;
constexpr const char* kStream = "sim://pattern?w=160&h=120";

// An instance with its 64 views, none of them playing.
class LensBridgePlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_engine.started());
    ShowViews(m_bridge);
    MXSim_ClearCalls();
    SetPluginLastError(kEarlierCode);
  }
  void TearDown() override { m_bridge.Shutdown(); }

  int Play(int index, const char* auth = "admin:secret") { return m_bridge.Play(kStream, auth, index, "", ""); }
  void ExpectCode(int code) {
    EXPECT_EQ(GetPluginLastError(), code);
    // Puts the marker back, so a later check cannot pass on this call's code.
    SetPluginLastError(kEarlierCode);
  }

  PageCallRecorder m_page;
  EngineSession m_engine;
  NPP_t m_npp{};
  // Declared last and so destroyed first, while the engine session and m_npp still exist.
  CLensBridge m_bridge{&m_npp};
};
