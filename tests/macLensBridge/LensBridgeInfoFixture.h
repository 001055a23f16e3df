#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LensBridge.h"
#include "MediaLinkTypes.h"
#include "PageCallRecorder.h"
#include "PluginError.h"

constexpr unsigned kEarlierCode = 4242;
constexpr unsigned kEngineError = 4711;

class LensBridgeInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_engine.started());
    SetPluginLastError(kEarlierCode);
  }
  void TearDown() override {
    MXSim_SetText("MX_GetNetworkInfo", nullptr);
    MXSim_SetText("MX_GetIpcImportErrorInfo", nullptr);
  }
  static std::vector<std::string> CallsOf(const char* function) { return EngineSession::CallsOf(function); }
  // The text that `read` gets from the engine's `function`: a text longer than the buffer is cut at
  // its end, and a failure gives nothing with the engine's code.
  static void ExpectTheWholeBufferAtMostAndNothingOnAFailure(const char* function,
                                                             const std::function<std::string()>& read) {
    SCOPED_TRACE(function);
    const std::string full(MX_SHORT_TEXT_CAPACITY + 100, 'n');
    ASSERT_EQ(MXSim_SetText(function, full.c_str()), 0);
    EXPECT_EQ(read(), std::string(MX_SHORT_TEXT_CAPACITY, 'n')) << "1024 bytes without a zero";
    SetPluginLastError(kEarlierCode);
    ASSERT_EQ(MXSim_SetNextResult(function, -1, kEngineError), 0);
    EXPECT_EQ(read(), "");
    EXPECT_EQ(GetPluginLastError(), kEngineError);
  }

  PageCallRecorder m_page;
  EngineSession m_engine;
  NPP_t m_npp{};
  CLensBridge m_bridge{&m_npp};
};
