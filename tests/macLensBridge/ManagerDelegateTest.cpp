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

namespace {

#if LB_FEATURE_HTTP_REQUESTS
// A buffer that the "engine" frees as soon as the callback returns.
std::unique_ptr<char[]> EngineBuffer(const std::string& text) {
  auto buffer = std::make_unique<char[]>(text.size());
  memcpy(buffer.get(), text.data(), text.size());
  return buffer;
}

TEST(HttpMsgInfoTest, KeepsItsOwnTerminatedCopy) {
  auto engine = EngineBuffer("{\"a\":1}");
  appkit::Ref<HttpMsgInfo> record = HttpMsgInfo::initHttpMsgInfo(7, engine.get(), 7, 3);
  memset(engine.get(), 'x', 7);
  engine.reset();
  ASSERT_TRUE(record);
  EXPECT_STREQ(record->pBuf(), "{\"a\":1}");
  EXPECT_EQ(record->bufLen(), 7u);
  EXPECT_EQ(record->httpID(), 7);
  EXPECT_EQ(record->reverse(), 3);
}

TEST(HttpMsgInfoTest, MissingAnswerIsTheEmptyText) {
  appkit::Ref<HttpMsgInfo> record = HttpMsgInfo::initHttpMsgInfo(2, nullptr, 99, 0);
  ASSERT_TRUE(record);
  ASSERT_NE(record->pBuf(), nullptr);
  EXPECT_STREQ(record->pBuf(), "");
  EXPECT_EQ(record->bufLen(), 0u);
}
#endif

#if LB_FEATURE_FISH_INFO
// A fish-information record as the engine sends it, pointing to its payload.
struct EngineFishInfo {
  explicit EngineFishInfo(const std::string& text) : payload(EngineBuffer(text)) {
    info.iSource = 4;
    info.iKind = MX_FISH_INFO_BOX_POSITION;
    info.uPayloadLength = static_cast<unsigned>(text.size());
    info.pPayload = payload.get();
  }
  _MX_FISH_INFO info{};
  std::unique_ptr<char[]> payload;
};

TEST(FishMsgInfoTest, CopiesTheRecordAndItsPayload) {
  auto engine = std::make_unique<EngineFishInfo>("12345678");
  appkit::Ref<FishMsgInfo> record =
      FishMsgInfo::initFishMsgInfo(5, 9, &engine->info, static_cast<int>(sizeof(_MX_FISH_INFO)));
  memset(engine->payload.get(), 0, 8);
  memset(&engine->info, 0xEE, sizeof engine->info);
  engine.reset();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->msgType(), 5);
  EXPECT_EQ(record->fishInfoID(), 9);
  ASSERT_EQ(record->dataLen(), static_cast<int>(sizeof(_MX_FISH_INFO)));
  const auto* copy = static_cast<const _MX_FISH_INFO*>(record->pData());
  EXPECT_EQ(copy->iSource, 4);
  EXPECT_EQ(copy->iKind, MX_FISH_INFO_BOX_POSITION);
  EXPECT_EQ(copy->uPayloadLength, 8u);
  EXPECT_STREQ(static_cast<const char*>(copy->pPayload), "12345678");
}

TEST(FishMsgInfoTest, DataOfAnotherLengthIsCopiedAsItIs) {
  EngineFishInfo engine("ab");
  // One byte short of a record: its payload field is not followed.
  const int length = static_cast<int>(sizeof(_MX_FISH_INFO)) - 1;
  appkit::Ref<FishMsgInfo> record = FishMsgInfo::initFishMsgInfo(1, 2, &engine.info, length);
  ASSERT_TRUE(record);
  EXPECT_EQ(memcmp(record->pData(), &engine.info, static_cast<size_t>(length)), 0);

  appkit::Ref<FishMsgInfo> empty = FishMsgInfo::initFishMsgInfo(1, 2, nullptr, 16);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->pData(), nullptr);
}

TEST(FishMsgInfoTest, RefusesAHugePayloadAndANegativeLength) {
  EngineFishInfo engine("ab");
  engine.info.uPayloadLength = FishMsgInfo::kMaxPayloadLength + 1;
  EXPECT_FALSE(FishMsgInfo::initFishMsgInfo(1, 2, &engine.info, static_cast<int>(sizeof(_MX_FISH_INFO))));
  engine.info.uPayloadLength = 0xFFFFFFFFu;
  EXPECT_FALSE(FishMsgInfo::initFishMsgInfo(1, 2, &engine.info, static_cast<int>(sizeof(_MX_FISH_INFO))));
  EXPECT_FALSE(FishMsgInfo::initFishMsgInfo(1, 2, &engine.info, -1));
}
#endif

// Instances made through the process-wide manager, with the engine running and the page calls
// recorded; every instance is shut down and destroyed at the end.
class HandOffTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_engine.started()); }
  void TearDown() override {
    for (size_t i = 0; i < m_instances.size(); ++i) {
      Destroy(i);
    }
  }
  CLensBridge& Create() {
    m_npps.push_back(std::make_unique<NPP_t>());
    m_instances.push_back(static_cast<CLensBridge*>(g_PluginManager.CreatePluginInstance(m_npps.back().get())));
    return *m_instances.back();
  }
  void Destroy(size_t i) {
    if (m_instances[i] != nullptr) {
      m_instances[i]->Shutdown();
      g_PluginManager.DestroyPluginInstance(m_instances[i]);
      m_instances[i] = nullptr;
    }
  }
  NPP NppOf(size_t i) const { return m_npps[i].get(); }
#if LB_FEATURE_HTTP_REQUESTS
  // A request of the instance, open in the engine.
  static int Submit(CLensBridge& bridge) {
    const int handle = bridge.SubmitHttpRequest(0, "sim://device/api", "", "", 0);
    EXPECT_GE(handle, 0);
    return handle;
  }
#endif

  PageCallRecorder m_page;
  EngineSession m_engine;
  std::vector<std::unique_ptr<NPP_t>> m_npps;
  std::vector<CLensBridge*> m_instances;
};

#if LB_FEATURE_HTTP_REQUESTS
TEST_F(HandOffTest, AnswerFromTheEngineThreadReachesTheOwnerAndEndsTheRequest) {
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
  EXPECT_EQ(calls[0].url, "javascript:GetHttpInfo(" + std::to_string(handle) + ",'it\\'s\\n5%25', 0)");
  EXPECT_FALSE(owner.IsInHttpList(handle));
  EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_HTTP_REQUEST, handle), 0);
}

TEST_F(HandOffTest, AnswerIsReadUpToItsLengthOrFirstZero) {
  CLensBridge& owner = Create();
  const int cut = Submit(owner);
  const int withZero = Submit(owner);
  const int missing = Submit(owner);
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
  MXSim_InjectMessage(-1, 5);
  MXSim_InjectMessage(-1, 3);
  MXSim_InjectMessage(0, 3);
  MXSim_InjectHttpAnswer(handle + 100, "x", 1, 0);
  MXSim_InjectFishMessage(1, -1, "abc", 3);
  EngineSession::Deliver();

  EXPECT_EQ(m_page.count(), 0u);
  EXPECT_TRUE(bridge.IsInHttpList(handle));
}
#endif

// Voice talks and plays number their handles apart: a voice-talk message goes
// to the instance whose talk has the handle, any other to the one whose play has it.
TEST_F(HandOffTest, VoiceTalkMessageReachesTheTalkingInstance) {
#if defined(LB_EDITION_Generic)
  GTEST_SKIP() << "the generic edition has no voice talk";
#endif
  CLensBridge& player = Create();
  CLensBridge& talker = Create();
  ShowViews(player);
  ShowViews(talker);
  const size_t layoutCalls = m_page.count();
  ASSERT_EQ(player.Play("sim://pattern?w=160&h=120", "admin:secret", 2, "", ""), 0);
  ASSERT_EQ(StartVoiceTalkForTest(talker, "sim://device", "admin:secret", "g711"), 0);
  ASSERT_EQ(talker.GetVoiceTalkID(), player.GetPlayView(2)->GetPlayID()) << "both handles are the first of their kind";
  const int handle = talker.GetVoiceTalkID();
  MXSim_InjectMessage(handle, 3);
  MXSim_InjectMessage(handle, 5);
  EngineSession::Deliver();

  const std::vector<PageCallRecorder::Call> calls = m_page.calls();
  ASSERT_EQ(calls.size(), layoutCalls + 2);
  EXPECT_EQ(calls[layoutCalls].npp, NppOf(1));
  EXPECT_EQ(calls[layoutCalls].url, "javascript:PluginEventHandler(3, -1, 0)");
  EXPECT_EQ(calls[layoutCalls + 1].npp, NppOf(0));
  EXPECT_EQ(calls[layoutCalls + 1].url, "javascript:PluginEventHandler(5, 2, 0)");
}

// Two instances whose windows hold the same play handle: the one created first gets the message.
TEST_F(HandOffTest, APlayHandleHeldTwiceReachesTheInstanceCreatedFirst) {
  CLensBridge& first = Create();
  CLensBridge& second = Create();
  ShowViews(first);
  ShowViews(second);
  ASSERT_EQ(first.Play("sim://pattern?w=160&h=120", "admin:secret", 2, "", ""), 0);
  const int handle = first.GetPlayView(2)->GetPlayID();
  // The engine ends that play behind the first instance's back and hands its handle out again.
  ASSERT_EQ(CMediaLinkDso::Stop(handle), 0);
  ASSERT_EQ(second.Play("sim://pattern?w=160&h=120", "admin:secret", 5, "", ""), 0);
  ASSERT_EQ(second.GetPlayView(5)->GetPlayID(), handle);
  size_t firstSeen = m_page.urlsOf(NppOf(0)).size();
  const size_t secondSeen = m_page.urlsOf(NppOf(1)).size();
  MXSim_InjectMessage(handle, 5);
  EngineSession::Deliver();

  EXPECT_EQ(m_page.newUrlsOf(NppOf(0), firstSeen),
            std::vector<std::string>{"javascript:PluginEventHandler(5, 2, 0)"});
  EXPECT_EQ(m_page.urlsOf(NppOf(1)).size(), secondSeen) << "the second instance hears nothing";
}

#if LB_FEATURE_HTTP_REQUESTS
TEST_F(HandOffTest, AnswerQueuedForADestroyedInstanceIsDropped) {
  CLensBridge& bridge = Create();
  const int handle = Submit(bridge);
  MXSim_InjectHttpAnswer(handle, "late", 4, 0);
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
  unbound->processHttpRequestMsg(*HttpMsgInfo::initHttpMsgInfo(handle, "x", 1, 0));
  unbound->processMXMessage(*MessageInfo::initWithIdAndType(handle, 5));

  EXPECT_EQ(m_page.count(), 0u);
  EXPECT_TRUE(bridge.IsInHttpList(handle));
}

// At process exit the manager's delegate goes first; an engine callback after it is dropped.
TEST_F(HandOffTest, CallbacksAfterTheDelegateHasGoneAreDropped) {
  CLensBridge& bridge = Create();
  const int handle = Submit(bridge);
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
  for (int i = 0; i < kThreads * kPerThread; ++i) {
    handles.push_back(Submit(owner));
  }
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
  const bool delivered =
      appkit::RunLoop::main().runUntil([&] { return m_page.count() == expected; }, 60.0);
  for (std::thread& thread : engineThreads) {
    thread.join();
  }
  appkit::RunLoop::main().runUntilIdle();
  ASSERT_TRUE(delivered);

  const std::vector<std::string> urls = m_page.urlsOf(NppOf(0));
  ASSERT_EQ(urls.size(), expected);
  std::vector<size_t> nextOfThread(kThreads, 0);
  for (const std::string& url : urls) {
    const int handle = std::stoi(url.substr(url.find('(') + 1));
    const auto position = static_cast<size_t>(std::find(handles.begin(), handles.end(), handle) - handles.begin());
    ASSERT_LT(position, handles.size()) << url;
    const size_t thread = position / kPerThread;
    EXPECT_EQ(position % kPerThread, nextOfThread[thread]++) << "out of order: " << url;
    EXPECT_EQ(url, PageCall::GetHttpInfo(handle, answerOf(handle)));
  }
  for (int handle : handles) {
    EXPECT_FALSE(owner.IsInHttpList(handle));
  }
}
#endif

}  // namespace
