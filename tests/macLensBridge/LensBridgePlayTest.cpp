#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LensBridge.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PluginError.h"
#include "ShowViews.h"

namespace {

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
    SetPluginLastError(kEarlierCode);
  }

  PageCallRecorder m_page;
  EngineSession m_engine;
  NPP_t m_npp{};
  CLensBridge m_bridge{&m_npp};
};

TEST_F(LensBridgePlayTest, WindowIndexesOutsideTheViewsAreBadArguments) {
  for (int index : {64, -1}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(Play(index), -1);
    ExpectCode(5);
    EXPECT_EQ(m_bridge.Pause(index), -1);
    ExpectCode(5);
    EXPECT_EQ(m_bridge.GetVolume(index), -1);
    ExpectCode(5);
    EXPECT_EQ(m_bridge.ChangeRange(index, "a", "b"), -1);
    ExpectCode(5);
#if LB_FEATURE_PLAYBACK_TRANSCODING
    EXPECT_EQ(m_bridge.SetTrsPlayBackParam(index, "<CompressionInfo/>"), -1);
    ExpectCode(5);
#endif
    EXPECT_EQ(m_bridge.Stop(index), -1);
    ExpectCode(5);
  }
  EXPECT_EQ(m_bridge.Pause(63), -1) << "window 63 exists but does not play";
  ExpectCode(6);
  EXPECT_EQ(MXSim_GetCallCount(), 0);
}

TEST_F(LensBridgePlayTest, EmptyTextsAreBadArguments) {
  EXPECT_EQ(Play(0, ""), -1);
  ExpectCode(5);
  EXPECT_EQ(m_bridge.Play(nullptr, "a", 0, "", ""), -1);
  ExpectCode(5);
  EXPECT_EQ(m_bridge.ReversePlay(kStream, "", 0, "", ""), -1);
  ExpectCode(5);
  ASSERT_EQ(Play(0), 0);
  EXPECT_EQ(m_bridge.ChangeRange(0, "", "b"), -1);
  ExpectCode(5);
}

#if LB_FEATURE_PLAYBACK_SOURCE
TEST_F(LensBridgePlayTest, PlayBackTypeChoosesTheSourceGroupOfLaterPlays) {
  EXPECT_EQ(m_bridge.SetPlayBackType(4), -1);
  ExpectCode(5);
  EXPECT_EQ(m_bridge.SetPlayBackType(-1), -1);
  ExpectCode(5);
  ASSERT_EQ(m_bridge.SetPlayBackType(1), 0);
  ASSERT_EQ(Play(0), 0);
  ASSERT_EQ(m_bridge.SetPlayBackType(2), 0);
  ASSERT_EQ(Play(1), 0);
  const std::vector<std::string> plays = EngineSession::CallsOf("MX_Play");
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_TRUE(plays[0].ends_with(", 0)")) << plays[0];
  EXPECT_TRUE(plays[1].ends_with(", -1)")) << plays[1];
}
#endif

TEST_F(LensBridgePlayTest, StopAllStopsEveryPlayingWindow) {
  for (int index : {0, 5, 63}) ASSERT_EQ(Play(index), 0);
  EXPECT_EQ(Play(5), -1);
  ExpectCode(6);
  m_bridge.StopRealPlayAll();
  for (int index : {0, 5, 63}) EXPECT_FALSE(m_bridge.GetPlayView(index)->isPlaying()) << index;
  EXPECT_EQ(EngineSession::CallsOf("MX_Stop").size(), 3u);
}

#if LB_FEATURE_PLAYBACK_TRANSCODING
TEST_F(LensBridgePlayTest, TranscodingTextFillsThreeFields) {
  EXPECT_EQ(m_bridge.SetTrsPlayBackParam(0, "<CompressionInfo><b></c>"), -1);
  ExpectCode(22);
  EXPECT_EQ(m_bridge.SetTrsPlayBackParam(
                0, "<CompressionInfo><TransBitrate>1</TransBitrate><TransFrameRate>2</TransFrameRate></CompressionInfo>"),
            -1);
  ExpectCode(static_cast<int>(kEarlierCode));
  ASSERT_EQ(m_bridge.SetTrsPlayBackParam(0,
                                         "<CompressionInfo><TransBitrate>2048</TransBitrate><TransFrameRate>25"
                                         "</TransFrameRate><TransResolution>300</TransResolution></CompressionInfo>"),
            0);
  const MX_COMPRESSION_INFO_V30& record = m_bridge.GetPlayView(0)->trsPlayBackParam();
  EXPECT_EQ(record.dwVideoBitrate, 2048u);
  EXPECT_EQ(record.dwVideoFrameRate, 25u);
  EXPECT_EQ(record.byResolution, 44);
}
#endif

TEST_F(LensBridgePlayTest, SwitchesReachEveryView) {
  EXPECT_EQ(m_bridge.setCanFullScreen(2), 0);
  EXPECT_EQ(m_bridge.GetPlayView(40)->canFullScreen(), 0u);
  EXPECT_EQ(m_bridge.setCanFullScreen(1), 0);
  EXPECT_EQ(m_bridge.GetPlayView(40)->canFullScreen(), 1u);
  EXPECT_EQ(m_bridge.SetPlayModeType(3), 0);
  EXPECT_EQ(m_bridge.GetPlayView(63)->playModeType(), 3u);
  EXPECT_EQ(m_bridge.CloseSound(), 0);
  m_bridge.SetZeroChanInfo(1, 1, 64);
  m_bridge.SetZeroChanInfo(1, 0, 2);
  EXPECT_TRUE(m_bridge.GetPlayView(2)->zeroChanPlaying());
  ExpectCode(static_cast<int>(kEarlierCode));
}

}  // namespace
