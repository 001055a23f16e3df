/*
 * Drives an instance's play methods and checks three traces of each call: the result, the last
 * error code and the engine's call log. Code 5 answers an argument that is out of range or empty,
 * code 6 a window in the wrong state. The refusals are tried on idle windows and on playing ones,
 * to tell the two codes apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LensBridge.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PluginError.h"
#include "ShowViews.h"
#include "LensBridgePlayFixture.h"

namespace {

TEST_F(LensBridgePlayTest, WindowIndexesOutsideTheViewsAreBadArguments) {
  // The views are numbered 0 to 63, so 64 is one past the last and -1 one before the first.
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
  // The log is read after the whole series, so it shows that no refused call got as far as the
  // engine.
  EXPECT_EQ(MXSim_GetCallCount(), 0);
}

TEST_F(LensBridgePlayTest, EmptyTextsAreBadArguments) {
  EXPECT_EQ(Play(0, ""), -1);
  ExpectCode(5);
  EXPECT_EQ(m_bridge.Play(nullptr, "a", 0, "", ""), -1);
  ExpectCode(5);
  EXPECT_EQ(m_bridge.ReversePlay(kStream, "", 0, "", ""), -1);
  ExpectCode(5);
  // Window 0 has to be playing here, so that the empty text is the only reason left for the
  // refusal.
  ASSERT_EQ(Play(0), 0);
  EXPECT_EQ(m_bridge.ChangeRange(0, "", "b"), -1);
  ExpectCode(5);
}

TEST_F(LensBridgePlayTest, StopAllStopsEveryPlayingWindow) {
  for (int index : {0, 5, 63}) ASSERT_EQ(Play(index), 0);
  EXPECT_EQ(Play(5), -1);
  ExpectCode(6);
  m_bridge.StopRealPlayAll();
  for (int index : {0, 5, 63}) EXPECT_FALSE(m_bridge.GetPlayView(index)->isPlaying()) << index;
  EXPECT_EQ(EngineSession::CallsOf("MX_Stop").size(), 3u);
}

TEST_F(LensBridgePlayTest, SwitchesReachEveryView) {
  // The value 2 is accepted with result 0 but leaves the flag at 0, while 1 turns it on.
  EXPECT_EQ(m_bridge.setCanFullScreen(2), 0);
  EXPECT_EQ(m_bridge.GetPlayView(40)->canFullScreen(), 0u);
  EXPECT_EQ(m_bridge.setCanFullScreen(1), 0);
  EXPECT_EQ(m_bridge.GetPlayView(40)->canFullScreen(), 1u);
  EXPECT_EQ(m_bridge.SetPlayModeType(3), 0);
  EXPECT_EQ(m_bridge.GetPlayView(63)->playModeType(), 3u);
  EXPECT_EQ(m_bridge.CloseSound(), 0);
  // Window 64 does not exist: the call is ignored and, as the final check shows, leaves the
  // earlier error code in place.
  m_bridge.SetZeroChanInfo(1, 1, 64);
  m_bridge.SetZeroChanInfo(1, 0, 2);
  EXPECT_TRUE(m_bridge.GetPlayView(2)->zeroChanPlaying());
  ExpectCode(static_cast<int>(kEarlierCode));
}

}  // namespace
