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

namespace {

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

  EXPECT_EQ(m_page.newUrlsOf(NppOf(0), firstSeen), std::vector<std::string>{"javascript:PluginEventHandler(5, 2, 0)"});
  EXPECT_EQ(m_page.urlsOf(NppOf(1)).size(), secondSeen) << "the second instance hears nothing";
}

}  // namespace
