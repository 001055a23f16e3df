/*
 * Checks the error text that the bridge fetches from the engine, first with texts and failures set
 * in the simulated engine, then after real requests to a loopback server that closes the
 * connection early. Both the waiting and the submitted form of a request must leave the text
 * readable afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "LensBridge.h"
#include "LoopbackHttpServer.h"
#include "MediaLinkTypes.h"
#include "PageCallRecorder.h"
#include "PluginError.h"
#include "PluginManager_mac.h"
#include "LensBridgeHttpFixture.h"

// The engine's HTTP error text, after a request to the engine or to a server that closes early.

namespace {

TEST_F(LensBridgeHttpTest, ErrorTextComesFromTheEngine) {
  ASSERT_EQ(MXSim_SetText("MX_GetHTTPErrorInfo", "401 Unauthorized"), 0);
  EXPECT_EQ(m_bridge.GetHttpErrorInfo(), "401 Unauthorized");
  const auto calls = EngineSession::CallsOf("MX_GetHTTPErrorInfo");
  ASSERT_EQ(calls.size(), 1u);
  // The capacity must be the last argument of the engine call, hence the search for the comma
  // before it and the bracket after it.
  EXPECT_NE(calls[0].find(", " + std::to_string(MX_LONG_TEXT_CAPACITY) + ")"), std::string::npos) << calls[0];

  // The text set above is still in place, so an empty result shows that a failed call's text is
  // not passed on.
  ASSERT_EQ(MXSim_SetNextResult("MX_GetHTTPErrorInfo", -1, kEngineError), 0);
  EXPECT_EQ(m_bridge.GetHttpErrorInfo(), "");
}

TEST_F(LensBridgeLoopbackHttpTest, ServerClosingEarlyGivesTheErrorText) {
  m_server.setMode(LoopbackHttpServer::Mode::CloseEarly);
  EXPECT_EQ(m_bridge->SendHttpSynRequest(0, m_server.url("/c").c_str(), "", "", 0), "");
  EXPECT_NE(m_bridge->GetHttpErrorInfo().find("Empty reply"), std::string::npos) << m_bridge->GetHttpErrorInfo();

  const int handle = m_bridge->SubmitHttpRequest(0, m_server.url("/d").c_str(), "", "", 0);
  // The submitted request fails later, so the text is read only once its answer is in. The page
  // still gets its call, with an empty body.
  AwaitAnswer(handle);
  EXPECT_EQ(m_page.urlsOf(&m_npp),
            std::vector<std::string>{"javascript:GetHttpInfo(" + std::to_string(handle) + ",'', 0)"});
  EXPECT_NE(m_bridge->GetHttpErrorInfo().find("Empty reply"), std::string::npos);
}

}  // namespace
