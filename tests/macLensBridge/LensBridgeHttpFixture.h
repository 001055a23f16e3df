#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "LensBridge.h"
#include "LoopbackHttpServer.h"
#include "MediaLinkTypes.h"
#include "PageCallRecorder.h"
#include "PluginError.h"
#include "PluginManager_mac.h"

constexpr const char* kAddress = "sim://device/ISAPI/System/status";
constexpr unsigned kEarlierCode = 4242;
constexpr unsigned kEngineError = 4711;

// One instance against the stand-in engine, with a last-error code set before each case so that a
// case can tell whether it was left alone.
class LensBridgeHttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_engine.started());
    SetPluginLastError(kEarlierCode);
  }
  void TearDown() override {
    m_bridge.Shutdown();
    MXSim_SetText("MX_SendHttpSynRequest", nullptr);
    MXSim_SetText("MX_GetHTTPErrorInfo", nullptr);
  }
  static bool IsOpen(int handle) { return MXSim_IsJobOpen(MX_SIM_JOB_HTTP_REQUEST, handle) == 1; }

  PageCallRecorder m_page;
  EngineSession m_engine;
  NPP_t m_npp{};
  CLensBridge m_bridge{&m_npp};
};

// An instance of the plug-in manager, so that answers reach it, against a loopback HTTP server.
class LensBridgeLoopbackHttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_engine.started());
    ASSERT_TRUE(m_server.started());
    m_bridge = static_cast<CLensBridge*>(g_PluginManager.CreatePluginInstance(&m_npp));
    ASSERT_NE(m_bridge, nullptr);
  }
  void TearDown() override {
    m_server.release();
    if (m_bridge != nullptr) {
      m_bridge->Shutdown();
      g_PluginManager.DestroyPluginInstance(m_bridge);
    }
  }
  // Waits until the request's answer has been handed to the page.
  static void AwaitAnswer(int handle) {
    MXSim_WaitJob(MX_SIM_JOB_HTTP_REQUEST, handle);
    EngineSession::Deliver();
  }

  PageCallRecorder m_page;
  EngineSession m_engine;
  LoopbackHttpServer m_server{200, "{\"state\":\"it's ok\"}"};
  NPP_t m_npp{};
  CLensBridge* m_bridge = nullptr;
};
