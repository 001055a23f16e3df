/*
 * Checks the instance's HTTP requests: asynchronous ones, whose handles the instance keeps until
 * they are stopped or answered, and synchronous ones, which return the text and keep nothing. The
 * first group runs against the simulated engine with planted results and looks at its call log;
 * the second sends requests to a loopback server and follows the answer to the page's GetHttpInfo
 * call. A planted last-error code shows which failures leave the code alone.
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

namespace {

TEST_F(LensBridgeHttpTest, SubmittedRequestJoinsTheInstanceSet) {
  // The last argument, 4294967295, appears in the log as -1: the same 32 bits read as a signed
  // number. The login text is logged as ***, so its value stays out of the log.
  const int handle = m_bridge.SubmitHttpRequest(1, kAddress, "user:secret", "<body/>", 4294967295u);
  ASSERT_GE(handle, 0);
  EXPECT_TRUE(m_bridge.IsInHttpList(handle));
  EXPECT_TRUE(IsOpen(handle));
  const auto calls = EngineSession::CallsOf("MX_SubmitHttpRequest");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], std::string("MX_SubmitHttpRequest(1, \"") + kAddress + "\", ***, \"<body/>\", -1)");
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
}

TEST_F(LensBridgeHttpTest, EmptyAddressIsRefusedWithoutTheEngine) {
  EXPECT_EQ(m_bridge.SubmitHttpRequest(0, "", "", "", 0), -1);
  EXPECT_EQ(m_bridge.SubmitHttpRequest(0, nullptr, "", "", 0), -1);
  EXPECT_EQ(m_bridge.SendHttpSynRequest(0, "", "", "", 0), "");
  EXPECT_EQ(m_bridge.SendHttpSynRequest(0, nullptr, "", "", 0), "");
  EXPECT_EQ(MXSim_GetCallCount(), 0);
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
}

TEST_F(LensBridgeHttpTest, RefusedSubmitIsAFailureWhateverTheNegativeValue) {
  for (int refusal : {-1, -5}) {
    // The planted result serves one call. Whatever the negative value, the caller sees -1, and no
    // handle may enter the set.
    ASSERT_EQ(MXSim_SetNextResult("MX_SubmitHttpRequest", refusal, kEngineError), 0);
    EXPECT_EQ(m_bridge.SubmitHttpRequest(0, kAddress, "", "", 0), -1) << refusal;
    EXPECT_FALSE(m_bridge.IsInHttpList(-1));
    EXPECT_EQ(GetPluginLastError(), kEarlierCode) << "an HTTP refusal copies no engine error";
  }
}

TEST_F(LensBridgeHttpTest, StopEndsOnlyTheInstanceOwnRequests) {
  const int handle = m_bridge.SubmitHttpRequest(0, kAddress, "", "", 0);
  // No request of this instance has the handle one above its own, so the stop is refused with the
  // plug-in's own code.
  EXPECT_EQ(m_bridge.StopHttpRequest(handle + 1), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  EXPECT_EQ(m_bridge.StopHttpRequest(-1), -1);

  SetPluginLastError(kEarlierCode);
  // Just the next stop fails. As the handle stays in the set, the second stop below can reach the
  // engine again and end the request.
  ASSERT_EQ(MXSim_SetNextResult("MX_StopHttpRequest", 1, kEngineError), 0);
  EXPECT_EQ(m_bridge.StopHttpRequest(handle), -1);
  EXPECT_TRUE(m_bridge.IsInHttpList(handle)) << "a refused stop keeps the handle";
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);

  EXPECT_EQ(m_bridge.StopHttpRequest(handle), 0);
  EXPECT_FALSE(m_bridge.IsInHttpList(handle));
  EXPECT_FALSE(IsOpen(handle));
}

TEST_F(LensBridgeHttpTest, StopAllAndShutdownEndEveryRequest) {
  const int first = m_bridge.SubmitHttpRequest(0, kAddress, "", "", 0);
  const int second = m_bridge.SubmitHttpRequest(0, kAddress, "", "", 0);
  EXPECT_EQ(m_bridge.StopAllHttpRequest(), 0);
  EXPECT_FALSE(m_bridge.IsInHttpList(first));
  EXPECT_FALSE(m_bridge.IsInHttpList(second));
  EXPECT_FALSE(IsOpen(first));
  EXPECT_FALSE(IsOpen(second));

  const int third = m_bridge.SubmitHttpRequest(0, kAddress, "", "", 0);
  m_bridge.Shutdown();
  EXPECT_FALSE(IsOpen(third));
}

TEST_F(LensBridgeHttpTest, SynchronousRequestAnswersAndEndsAtOnce) {
  ASSERT_EQ(MXSim_SetText("MX_SendHttpSynRequest", "<status>ok</status>"), 0);
  EXPECT_EQ(m_bridge.SendHttpSynRequest(2, kAddress, "", "", 7), "<status>ok</status>");
  const auto stops = EngineSession::CallsOf("MX_StopHttpRequest");
  ASSERT_EQ(stops.size(), 1u);
  // The caller never gets the handle of a synchronous request, so it is read from the logged stop
  // call: the number after the opening bracket.
  const int request = std::stoi(stops[0].substr(stops[0].find('(') + 1));
  EXPECT_FALSE(IsOpen(request));
  EXPECT_FALSE(m_bridge.IsInHttpList(request));
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);

  ASSERT_EQ(MXSim_SetNextResult("MX_SendHttpSynRequest", -3, kEngineError), 0);
  EXPECT_EQ(m_bridge.SendHttpSynRequest(2, kAddress, "", "", 7), "");
}

// The engine fills a longer answer up to the buffer's end without a terminating zero.
TEST_F(LensBridgeHttpTest, AnswerFillingTheWholeBufferIsReadToItsEnd) {
  // Ten characters more than the buffer holds: the result must be cut at the capacity and must not
  // run on past the end in search of a zero.
  const std::string longAnswer(MX_LONG_TEXT_CAPACITY + 10, 'a');
  ASSERT_EQ(MXSim_SetText("MX_SendHttpSynRequest", longAnswer.c_str()), 0);
  EXPECT_EQ(m_bridge.SendHttpSynRequest(0, kAddress, "", "", 0), std::string(MX_LONG_TEXT_CAPACITY, 'a'));
}

TEST_F(LensBridgeLoopbackHttpTest, AnswerOfTheServerReachesGetHttpInfoWithItsHandle) {
  const int handle = m_bridge->SubmitHttpRequest(1, m_server.url("/api/a").c_str(), "admin:pw", "<x/>", 0);
  ASSERT_GE(handle, 0);
  AwaitAnswer(handle);
  // The answer stands between single quotes in a script call, so both kinds of quote inside it are
  // escaped with a backslash.
  EXPECT_EQ(m_page.urlsOf(&m_npp), std::vector<std::string>{"javascript:GetHttpInfo(" + std::to_string(handle) +
                                                            ",'{\\\"state\\\":\\\"it\\'s ok\\\"}', 0)"});
  EXPECT_FALSE(m_bridge->IsInHttpList(handle)) << "the answer ends the request";
  EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_HTTP_REQUEST, handle), 0);
  ASSERT_EQ(m_server.requests().size(), 1u);
  EXPECT_EQ(m_server.requests()[0].body, "<x/>");
}

TEST_F(LensBridgeLoopbackHttpTest, SynchronousRequestAnswersWithTheServerText) {
  EXPECT_EQ(m_bridge->SendHttpSynRequest(0, m_server.url("/api/b").c_str(), "", "", 0), "{\"state\":\"it's ok\"}");
  EXPECT_TRUE(m_page.urlsOf(&m_npp).empty());
}

TEST_F(LensBridgeLoopbackHttpTest, StoppedRequestsNeverReachThePage) {
  m_server.setMode(LoopbackHttpServer::Mode::Hold);
  const int first = m_bridge->SubmitHttpRequest(0, m_server.url("/1").c_str(), "", "", 0);
  // Waiting until the server has the request means that the stop hits one that is under way, not
  // one still to be sent.
  ASSERT_TRUE(m_server.waitForRequests(1, std::chrono::seconds(10)));
  EXPECT_EQ(m_bridge->StopHttpRequest(first), 0);
  EXPECT_FALSE(m_bridge->IsInHttpList(first));

  const int second = m_bridge->SubmitHttpRequest(0, m_server.url("/2").c_str(), "", "", 0);
  const int third = m_bridge->SubmitHttpRequest(0, m_server.url("/3").c_str(), "", "", 0);
  ASSERT_TRUE(m_server.waitForRequests(2, std::chrono::seconds(10)));
  EXPECT_EQ(m_bridge->StopAllHttpRequest(), 0);
  // Releasing the held answers and running the deliveries gives a late answer its chance to reach
  // the page before the page's calls are checked.
  m_server.release();
  EngineSession::Deliver();
  EXPECT_TRUE(m_page.urlsOf(&m_npp).empty());
  for (int handle : {first, second, third}) {
    EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_HTTP_REQUEST, handle), 0) << handle;
  }
}

}  // namespace
