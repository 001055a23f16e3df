/*
 * Follows an HTTP answer from an engine callback, through a record that copies the engine's
 * buffer, to the main run loop, where the manager's delegate finds the instance holding the handle
 * and calls its page. Delivery removes the handle from that instance's list. The tests inject
 * answers through the simulator or call the static callbacks directly, then run the loop before
 * looking at the recorded page calls. Answers without an owner, a manager or a delegate must leave
 * no page call.
 */
#include "ManagerDelegate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LensBridge.h"
#include "MediaLinkTypes.h"
#include "PageCall.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PluginManager_mac.h"
#include "ShowViews.h"
#include "EditionForms.h"
#include "HandOffTest.h"

// The engine's HTTP answers: their records and their hand-off to the instance that asked.

namespace {

// A request of the instance, open in the engine.
int Submit(CLensBridge& bridge) {
  const int handle = bridge.SubmitHttpRequest(0, "sim://device/api", "", "", 0);
  EXPECT_GE(handle, 0);
  return handle;
}

TEST(HttpMsgInfoTest, KeepsItsOwnTerminatedCopy) {
  auto engine = EngineBuffer("{\"a\":1}");
  appkit::Ref<HttpMsgInfo> record = HttpMsgInfo::initHttpMsgInfo(7, engine.get(), 7, 3);
  // Overwriting and then freeing the source makes a record that only kept the pointer fail here.
  // The length 7 covers just the visible characters, so the record has to add the closing zero
  // itself.
  memset(engine.get(), 'x', 7);
  engine.reset();
  ASSERT_TRUE(record);
  EXPECT_STREQ(record->pBuf(), "{\"a\":1}");
  EXPECT_EQ(record->bufLen(), 7u);
  EXPECT_EQ(record->httpID(), 7);
  EXPECT_EQ(record->reverse(), 3);
}

TEST(HttpMsgInfoTest, MissingAnswerIsTheEmptyText) {
  // The length of 99 must be ignored when there is no buffer, so the record reports 0 and still
  // gives a readable text.
  appkit::Ref<HttpMsgInfo> record = HttpMsgInfo::initHttpMsgInfo(2, nullptr, 99, 0);
  ASSERT_TRUE(record);
  ASSERT_NE(record->pBuf(), nullptr);
  EXPECT_STREQ(record->pBuf(), "");
  EXPECT_EQ(record->bufLen(), 0u);
}

TEST_F(HandOffTest, AnswerFromTheEngineThreadReachesTheOwnerAndEndsTheRequest) {
  // This first instance asks for nothing. It is there to show that the answer goes to the second,
  // whose page is NppOf(1).
  Create();
  CLensBridge& owner = Create();
  const int handle = Submit(owner);
  ASSERT_EQ(MXSim_InjectHttpAnswer(handle, "it's\n5%", 7, 0), 0);
  EngineSession::Deliver();

  const auto calls = m_page.calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].npp, NppOf(1));
  EXPECT_EQ(calls[0].target, "_self");
  EXPECT_EQ(calls[0].thread, std::this_thread::get_id());
  // The answer sits inside a quoted string in a javascript: URL: the quote gets a backslash, the
  // line break becomes \n, and the percent sign becomes %25 so that URL decoding restores it.
  EXPECT_EQ(calls[0].url, "javascript:GetHttpInfo(" + std::to_string(handle) + ",'it\\'s\\n5%25', 0)");
  EXPECT_FALSE(owner.IsInHttpList(handle));
  EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_HTTP_REQUEST, handle), 0);
}

TEST_F(HandOffTest, AnswerIsReadUpToItsLengthOrFirstZero) {
  CLensBridge& owner = Create();
  const int cut = Submit(owner);
  const int withZero = Submit(owner);
  const int missing = Submit(owner);
  // Length 3 cuts "abcdef" to "abc", the zero after "ab" ends the second text before its length of
  // 5, and a null buffer gives an empty text whatever its length.
  MXSim_InjectHttpAnswer(cut, "abcdef", 3, 0);
  MXSim_InjectHttpAnswer(withZero, "ab\0cd", 5, 0);
  MXSim_InjectHttpAnswer(missing, nullptr, 5, 0);
  EngineSession::Deliver();

  const std::vector<std::string> expected = {
      "javascript:GetHttpInfo(" + std::to_string(cut) + ",'abc', 0)",
      "javascript:GetHttpInfo(" + std::to_string(withZero) + ",'ab', 0)",
      "javascript:GetHttpInfo(" + std::to_string(missing) + ",'', 0)",
  };
  EXPECT_EQ(m_page.urlsOf(NppOf(0)), expected);
}

TEST_F(HandOffTest, MessagesThatNoInstanceOwnsAreDropped) {
  CLensBridge& bridge = Create();
  Create();
  const int handle = Submit(bridge);
  // No view plays and no instance talks: every idle instance holds the handle -1.
  MXSim_InjectMessage(handle, 5);
  // A lookup by handle alone would match -1 to the idle instances, so these messages must be
  // turned away before or during that search.
  MXSim_InjectMessage(-1, 5);
  MXSim_InjectMessage(-1, 3);
  MXSim_InjectMessage(0, 3);
  MXSim_InjectHttpAnswer(handle + 100, "x", 1, 0);
  MXSim_InjectFishMessage(1, -1, "abc", 3);
  EngineSession::Deliver();

  EXPECT_EQ(m_page.count(), 0u);
  // Neither the message carrying this handle nor the answer for handle + 100 may end the open
  // request.
  EXPECT_TRUE(bridge.IsInHttpList(handle));
}

TEST_F(HandOffTest, AnswerQueuedForADestroyedInstanceIsDropped) {
  CLensBridge& bridge = Create();
  const int handle = Submit(bridge);
  MXSim_InjectHttpAnswer(handle, "late", 4, 0);
  // The engine must have handed the answer over before the instance is destroyed, otherwise
  // nothing would be queued and the test would prove nothing.
  MXSim_WaitIdle();
  // The answer waits on the main run loop while the instance goes.
  Destroy(0);
  appkit::RunLoop::main().runUntilIdle();

  EXPECT_EQ(m_page.count(), 0u);
}

TEST_F(HandOffTest, DelegateWithoutManagerDeliversNothing) {
  CLensBridge& bridge = Create();
  const int handle = Submit(bridge);
  appkit::Ref<ManagerDelegate> unbound = ManagerDelegate::initWidthManagerInstance(nullptr);
  // The delegate is called directly, without the run loop, so only its own check for a missing
  // manager stands between the answer and the page.
  unbound->processHttpRequestMsg(*HttpMsgInfo::initHttpMsgInfo(handle, "x", 1, 0));
  unbound->processMXMessage(*MessageInfo::initWithIdAndType(handle, 5));

  EXPECT_EQ(m_page.count(), 0u);
  EXPECT_TRUE(bridge.IsInHttpList(handle));
}

// At process exit the manager's delegate goes first; an engine callback after it is dropped.
TEST_F(HandOffTest, CallbacksAfterTheDelegateHasGoneAreDropped) {
  CLensBridge& bridge = Create();
  const int handle = Submit(bridge);
  // The exchange leaves the callbacks a null delegate while the local pointer keeps the real one.
  // It has to go back before the test ends, since later tests share the global.
  ManagerDelegate* const delegate = g_pManagerDelegate.exchange(nullptr);
  char answer[] = "late";
  CPluginManager::MXHttpRequestCallBack(handle, answer, 4, 0);
  CPluginManager::MXMessageHandler(handle, 5, nullptr);
#if LB_FEATURE_FISH_INFO
  CPluginManager::MXMessageCallBack(1, 0, answer, 4);
#endif
  g_pManagerDelegate = delegate;
  EngineSession::Deliver();

  EXPECT_EQ(m_page.count(), 0u);
  EXPECT_TRUE(bridge.IsInHttpList(handle));
}

// Engine threads hand over at full speed while the main thread delivers; every buffer is freed and
// overwritten the moment its callback returns. Every answer must arrive once, intact, in the order
// each thread sent it.
TEST_F(HandOffTest, ConcurrentEngineThreadsHandOverIntactCopies) {
  constexpr int kThreads = 8;
  constexpr int kPerThread = 64;
  CLensBridge& owner = Create();
  std::vector<int> handles;
  // Every handle is submitted before a thread starts, so the threads only read this vector and
  // need no lock. Thread t owns the 64 handles from t * 64 on.
  for (int i = 0; i < kThreads * kPerThread; ++i) {
    handles.push_back(Submit(owner));
  }
  // The quotes and the backslash make each answer pass through the escaping, and the handle in the
  // text exposes any mix-up between answers.
  auto answerOf = [](int handle) { return "answer '" + std::to_string(handle) + "' \\ end"; };

  std::vector<std::thread> engineThreads;
  for (int t = 0; t < kThreads; ++t) {
    engineThreads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        const int handle = handles[static_cast<size_t>(t * kPerThread + i)];
        const std::string text = answerOf(handle);
        auto buffer = EngineBuffer(text);
        CPluginManager::MXHttpRequestCallBack(handle, buffer.get(), static_cast<unsigned>(text.size()), 0);
        memset(buffer.get(), '%', text.size());
        buffer.reset();
        // Traffic that nobody owns, and messages without an owner, in between.
        CPluginManager::MXHttpRequestCallBack(-1 - i, nullptr, 0, 0);
        CPluginManager::MXMessageHandler(handle, 5, nullptr);
      }
    });
  }
  const size_t expected = handles.size();
  // The loop runs before the joins so that delivery overlaps with the sending threads. After 60
  // seconds it gives up and returns false.
  const bool delivered = appkit::RunLoop::main().runUntil([&] { return m_page.count() == expected; }, 60.0);
  for (std::thread& thread : engineThreads) {
    thread.join();
  }
  appkit::RunLoop::main().runUntilIdle();
  // Checked only after the joins: a failing assertion returns from the test, and destroying a
  // thread that is still joinable would end the process.
  ASSERT_TRUE(delivered);

  const std::vector<std::string> urls = m_page.urlsOf(NppOf(0));
  // The loop was drained once more after the joins, so a duplicate or an ownerless answer that
  // came late would make this count too high.
  ASSERT_EQ(urls.size(), expected);
  std::vector<size_t> nextOfThread(kThreads, 0);
  for (const std::string& url : urls) {
    const int handle = std::stoi(url.substr(url.find('(') + 1));
    const auto position = static_cast<size_t>(std::find(handles.begin(), handles.end(), handle) - handles.begin());
    ASSERT_LT(position, handles.size()) << url;
    // Position 133 belongs to thread 133 / 64 = 2 and is its answer 133 % 64 = 5, which must be
    // the next one expected of that thread. Answers of different threads may interleave freely.
    const size_t thread = position / kPerThread;
    EXPECT_EQ(position % kPerThread, nextOfThread[thread]++) << "out of order: " << url;
    EXPECT_EQ(url, PageCall::GetHttpInfo(handle, answerOf(handle)));
  }
  for (int handle : handles) {
    EXPECT_FALSE(owner.IsInHttpList(handle));
  }
}

}  // namespace
