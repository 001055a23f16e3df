// The stand-in sends HTTP requests to http:// addresses for real, here to a loopback server.

#include <mutex>
#include <string>
#include <vector>

#include "EngineCalls.h"
#include "LoopbackHttpServer.h"
#include "SimFixture.h"

namespace {

using namespace std::chrono_literals;

// One call of the HTTP callback. In these tests `fourth` is 0 for an answer and -1 for a failure,
// which comes with an empty text.
struct Answer {
  int request;
  std::string text;
  int fourth;
};

// Guards g_answers, which the callback fills on an engine thread while the test reads it.
std::mutex g_mutex;
std::vector<Answer> g_answers;

void KeepAnswer(int request, char* answer, unsigned int length, int fourth) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // Copied by length, so the kept text does not depend on the engine's buffer once the callback
  // has returned.
  g_answers.push_back({request, std::string(answer, length), fourth});
}

class SimHttpTest : public SimEngineTest {
 protected:
  void SetUp() override {
    SimEngineTest::SetUp();
    ASSERT_TRUE(m_server.started());
    ASSERT_EQ(MX_SetHttpRequestCallBack(&KeepAnswer), 0);
    std::lock_guard<std::mutex> lock(g_mutex);
    // The list is global and would otherwise carry answers over from the previous test.
    g_answers.clear();
  }

  static std::vector<Answer> Answers() {
    // Waits before taking the lock: KeepAnswer needs the same mutex, so waiting with it held could
    // block the delivery being waited for.
    MXSim_WaitIdle();
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_answers;
  }
  // Waits until the request has its answer or failure, then until it has been delivered.
  static std::vector<Answer> AnswersAfter(int request) {
    MXSim_WaitJob(MX_SIM_JOB_HTTP_REQUEST, request);
    return Answers();
  }
  static std::string HttpError() {
    char text[MX_LONG_TEXT_CAPACITY] = "";
    EXPECT_EQ(MX_GetHTTPErrorInfo(text, sizeof text), 0);
    return text;
  }

  // Answers with status 200 and "<ok/>" unless a test changes its answer or mode.
  LoopbackHttpServer m_server{200, "<ok/>"};
};

TEST_F(SimHttpTest, SubmittedRequestIsSentAndItsAnswerDelivered) {
  const int request = MX_SubmitHttpRequest(1, m_server.url("/api/x?y=1").c_str(), "admin:pw", "<put/>", 5);
  ASSERT_GE(request, 0);
  const std::vector<Answer> answers = AnswersAfter(request);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].request, request);
  EXPECT_EQ(answers[0].text, "<ok/>");
  EXPECT_EQ(answers[0].fourth, 0);

  const std::vector<LoopbackHttpServer::Request> sent = m_server.requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "POST");
  EXPECT_EQ(sent[0].target, "/api/x?y=1");
  // Basic authentication sends the Base64 form of "user:password".
  EXPECT_EQ(sent[0].authorization, "Basic YWRtaW46cHc=") << "admin:pw";
  EXPECT_EQ(sent[0].body, "<put/>");
  EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_HTTP_REQUEST, request), 1) << "open until it is stopped";
  EXPECT_EQ(MX_StopHttpRequest(request), 0);
  // The call log must not show the credentials in any entry, even though they were passed as an
  // argument.
  for (const std::string& call : EngineCalls()) {
    EXPECT_EQ(call.find("admin:pw"), std::string::npos) << call;
  }
}

TEST_F(SimHttpTest, MethodNumbersChooseTheMethod) {
  const struct {
    int number;
    const char* method;
    const char* body;
  } cases[] = {{0, "GET", ""}, {1, "POST", "b"}, {2, "PUT", "b"}, {3, "DELETE", ""}};
  char answer[MX_LONG_TEXT_CAPACITY];
  for (const auto& c : cases) {
    // The body "b" is passed for each method, but the table expects it to reach the server only
    // with POST and PUT.
    EXPECT_GE(MX_SendHttpSynRequest(c.number, m_server.url("/m").c_str(), "", "b", 0, answer), 0) << c.method;
  }
  const std::vector<LoopbackHttpServer::Request> sent = m_server.requests();
  // An assertion, because the loop below indexes the table with the positions of the received
  // requests.
  ASSERT_EQ(sent.size(), std::size(cases));
  for (std::size_t index = 0; index < sent.size(); ++index) {
    EXPECT_EQ(sent[index].method, cases[index].method);
    EXPECT_EQ(sent[index].body, cases[index].body) << cases[index].method;
  }
  // The numbers just outside the valid range 0 to 3, tried with both the synchronous and the
  // submitted form.
  for (int unknown : {-1, 4}) {
    EXPECT_EQ(MX_SendHttpSynRequest(unknown, m_server.url("/m").c_str(), "", "", 0, answer), -1);
    EXPECT_EQ(MX_GetLastError(), MX_SIM_BAD_ARGUMENT);
    EXPECT_EQ(MX_SubmitHttpRequest(unknown, m_server.url("/m").c_str(), "", "", 0), -1);
    EXPECT_EQ(MX_GetLastError(), MX_SIM_BAD_ARGUMENT);
  }
  EXPECT_EQ(m_server.requests().size(), std::size(cases)) << "unknown methods send nothing";
}

TEST_F(SimHttpTest, SynchronousRequestFillsTheAnswerBuffer) {
  char answer[MX_LONG_TEXT_CAPACITY];
  const int request = MX_SendHttpSynRequest(0, m_server.url("/info").c_str(), "", "", 0, answer);
  ASSERT_GE(request, 0);
  EXPECT_STREQ(answer, "<ok/>");
  // A synchronous request also leaves a handle that has to be stopped, and it can be stopped once.
  EXPECT_EQ(MX_StopHttpRequest(request), 0);
  EXPECT_EQ(MX_StopHttpRequest(request), -1) << "ended once";
  // The callback is registered in SetUp, so an answer delivered twice would show up here.
  EXPECT_TRUE(Answers().empty()) << "no callback for a synchronous request";
}

TEST_F(SimHttpTest, LongAnswerFillsTheBufferWithoutOverrun) {
  m_server.setAnswer(200, std::string(MX_LONG_TEXT_CAPACITY + 10, 'a'));
  // One byte longer than the engine may fill; the extra 'z' at the end reveals a write past the
  // capacity.
  std::vector<char> answer(MX_LONG_TEXT_CAPACITY + 1, 'z');
  ASSERT_GE(MX_SendHttpSynRequest(0, m_server.url("/big").c_str(), "", "", 0, answer.data()), 0);
  // The answer takes up the whole capacity, leaving no room for a terminator, so the text is built
  // with an explicit length.
  EXPECT_EQ(std::string(answer.data(), MX_LONG_TEXT_CAPACITY), std::string(MX_LONG_TEXT_CAPACITY, 'a'));
  EXPECT_EQ(answer.back(), 'z');
}

TEST_F(SimHttpTest, FailuresGiveTheirReasonAsTheErrorText) {
  ASSERT_EQ(MXSim_SetText("MX_GetHTTPErrorInfo", "chosen"), 0);
  EXPECT_EQ(HttpError(), "chosen") << "before any real failure";
  // Each failure runs twice, first synchronously and then submitted. The synchronous call returns
  // -1 itself; the submitted one still gets a handle and reports the failure through the callback.
  const struct {
    LoopbackHttpServer::Mode mode;
    int status;
    const char* reason;  // a part of the error text
  } cases[] = {
      {LoopbackHttpServer::Mode::CloseEarly, 200, "Empty reply from server"},
      {LoopbackHttpServer::Mode::Answer, 404, "HTTP status 404"},
  };
  char answer[MX_LONG_TEXT_CAPACITY];
  for (const auto& c : cases) {
    m_server.setMode(c.mode);
    m_server.setAnswer(c.status, "<missing/>");
    EXPECT_EQ(MX_SendHttpSynRequest(0, m_server.url("/s").c_str(), "", "", 0, answer), -1) << c.reason;
    EXPECT_EQ(MX_GetLastError(), MX_SIM_TRANSFER_FAILED);
    EXPECT_NE(HttpError().find(c.reason), std::string::npos) << HttpError();
    // Emptied in between, so the submitted request has to set the reason itself and cannot pass on
    // the text of the synchronous one.
    MXSim_SetText("MX_GetHTTPErrorInfo", "");

    const int request = MX_SubmitHttpRequest(0, m_server.url("/a").c_str(), "", "", 0);
    ASSERT_GE(request, 0);
    const std::vector<Answer> answers = AnswersAfter(request);
    ASSERT_EQ(answers.size(), 1u) << c.reason;
    // The server's "<missing/>" body is not handed on with a 404.
    EXPECT_EQ(answers[0].text, "");
    EXPECT_EQ(answers[0].fourth, -1);
    EXPECT_NE(HttpError().find(c.reason), std::string::npos) << HttpError();
    EXPECT_EQ(MX_StopHttpRequest(request), 0);
    // Leaves the list empty for the next case, which again expects exactly one answer.
    std::lock_guard<std::mutex> lock(g_mutex);
    g_answers.clear();
  }
}

TEST_F(SimHttpTest, RefusedConnectionIsAFailure) {
  std::string closedAddress;
  {
    // Lives just long enough to give an address; after the inner scope its server is gone and the
    // connection is refused.
    LoopbackHttpServer gone;
    closedAddress = gone.url("/x");
  }
  char answer[MX_LONG_TEXT_CAPACITY];
  EXPECT_EQ(MX_SendHttpSynRequest(0, closedAddress.c_str(), "", "", 0, answer), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_TRANSFER_FAILED);
  EXPECT_FALSE(HttpError().empty());
}

TEST_F(SimHttpTest, StoppedRequestEndsAtOnceWithoutAnAnswer) {
  m_server.setMode(LoopbackHttpServer::Mode::Hold);
  const int request = MX_SubmitHttpRequest(0, m_server.url("/held").c_str(), "", "", 0);
  ASSERT_GE(request, 0);
  // Makes sure the request has reached the server, so that the stop meets it in flight and not
  // before it was sent.
  ASSERT_TRUE(m_server.waitForRequests(1, 10s));
  // The server answers only once released, after the stop: a stop that waited for it would hang.
  EXPECT_EQ(MX_StopHttpRequest(request), 0);
  m_server.release();
  // Checked after the release, when a request that had survived the stop could still deliver the
  // server's answer.
  EXPECT_TRUE(Answers().empty());
  EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_HTTP_REQUEST, request), 0);
}

TEST_F(SimHttpTest, FinishingTheEngineEndsRunningRequests) {
  m_server.setMode(LoopbackHttpServer::Mode::Hold);
  ASSERT_GE(MX_SubmitHttpRequest(0, m_server.url("/held").c_str(), "", "", 0), 0);
  ASSERT_TRUE(m_server.waitForRequests(1, 10s));
  // Finishes the engine while the server still holds its answer back, so this call would hang if
  // it waited for the server.
  EXPECT_EQ(MX_FiniLib(), 0);
  m_server.release();
  ASSERT_EQ(MX_InitLib("."), 0);
  // Registered again so that a late answer would be noted; without a callback it would be dropped
  // and the check below would prove nothing.
  ASSERT_EQ(MX_SetHttpRequestCallBack(&KeepAnswer), 0);
  EXPECT_TRUE(Answers().empty());
}

}  // namespace
