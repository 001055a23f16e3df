/*
 * Runs a PlayView's play operations against the simulated engine and checks the play handle, the
 * state number, the last-error code and the engine calls recorded on the way. Most tests start
 * with Play() from the fixture, and some force the next engine result to walk a failure path. The
 * state reads 0 when idle, 1 when playing, 2 when paused, 3 when stepping and 4 in reverse.
 * Address parsing and the conversion of picture times are checked without a play.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "MediaLinkSim.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PluginError.h"
#include "PluginProperty.h"
#include "PlayViewPlayFixture.h"

namespace {

TEST_F(PlayViewPlayTest, PlayRunsUntilStopAndRefusesASecondPlay) {
  ASSERT_EQ(Play(), 0);
  const int play = m_view->GetPlayID();
  EXPECT_GE(play, 0);
  EXPECT_EQ(m_view->playState(), 1u);
  EXPECT_TRUE(m_view->curPlayLayer()->isPlaying());

  // A second start is refused with code 6 and must leave the running play's handle alone; a
  // reverse play is refused as well.
  EXPECT_EQ(Play(), -1);
  EXPECT_EQ(GetPluginLastError(), 6);
  EXPECT_EQ(m_view->GetPlayID(), play);
  EXPECT_EQ(m_view->ReversePlay(kStream, "a", 0, "", ""), -1);

  MXSim_ClearCalls();
  EXPECT_EQ(m_view->stop(), 0);
  EXPECT_EQ(m_view->GetPlayID(), -1);
  EXPECT_EQ(m_view->playState(), 0u);
  EXPECT_FALSE(m_view->curPlayLayer()->isPlaying());
  EXPECT_EQ(EngineSession::CallsOf("MX_Stop"), std::vector<std::string>{"MX_Stop(" + Handle(play) + ")"});
}

TEST_F(PlayViewPlayTest, ControlsMoveThePlayStateAndStopWorksFromEveryState) {
  struct Case {
    int (PlayView::*control)();
    unsigned state;
  };
  const Case cases[] = {{&PlayView::pause, 2},
                        {&PlayView::frameForward, 3},
                        {&PlayView::resume, 1},
                        {&PlayView::fast, 1},
                        {&PlayView::slow, 1}};
  // Each control runs on a new play that begins in state 1, so resume, fast and slow are seen to
  // stay there. After the stop the same control must fail with code 6.
  for (const Case& c : cases) {
    ASSERT_EQ(Play(), 0);
    EXPECT_EQ((m_view.get()->*c.control)(), 0);
    EXPECT_EQ(m_view->playState(), c.state);
    EXPECT_EQ(m_view->stop(), 0);
    EXPECT_EQ(m_view->playState(), 0u);
    EXPECT_EQ((m_view.get()->*c.control)(), -1);
    EXPECT_EQ(GetPluginLastError(), 6);
  }
  ASSERT_EQ(m_view->ReversePlay(kStream, "a", 0, "", ""), 0);
  EXPECT_EQ(m_view->playState(), 4u);
  // A new time range turns the reverse play back into a forward one, from state 4 to 1.
  EXPECT_EQ(m_view->changeRangeWithStartTime("20160307T000000Z", "20160307T010000Z"), 0);
  EXPECT_EQ(m_view->playState(), 1u);
}

TEST_F(PlayViewPlayTest, StopOnAnIdleViewCallsNothing) {
  MXSim_ClearCalls();
  EXPECT_EQ(m_view->stop(), 0);
  EXPECT_EQ(MXSim_GetCallCount(), 0);
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEarlierCode));
}

TEST_F(PlayViewPlayTest, AFailedControlKeepsTheState) {
  ASSERT_EQ(Play(), 0);
  MXSim_SetNextResult("MX_Pause", -1, kEngineError);
  EXPECT_EQ(m_view->pause(), -1);
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEngineError));
  EXPECT_EQ(m_view->playState(), 1u);
}

TEST_F(PlayViewPlayTest, EngineRefusalLeavesNoHandle) {
  // Whatever negative number the engine returns, the caller gets -1 and the view keeps no handle.
  for (const int refusal : {-1, -7}) {
    SetPluginLastError(kEarlierCode);
    MXSim_SetNextResult("MX_Play", refusal, kEngineError);
    EXPECT_EQ(Play(), -1);
    EXPECT_EQ(m_view->GetPlayID(), -1);
    EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEngineError));
    EXPECT_FALSE(m_view->curPlayLayer()->isPlaying());
  }
}

TEST_F(PlayViewPlayTest, LayerRefusalStopsTheEnginePlay) {
  // The layer is started by hand, so it refuses when the view starts it. By then the engine play
  // is open, and the view has to close it again with one MX_Stop.
  ASSERT_EQ(m_view->curPlayLayer()->startPlay(), 0);
  MXSim_ClearCalls();
  EXPECT_EQ(Play(), -1);
  EXPECT_EQ(m_view->GetPlayID(), -1);
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEarlierCode));
  EXPECT_EQ(EngineSession::CallsOf("MX_Stop").size(), 1u);
  // The view holds no play at this point, so the layer started by hand is stopped by hand.
  m_view->curPlayLayer()->stopPlay();
}

TEST_F(PlayViewPlayTest, VolumeIsClampedAndScaled) {
  ASSERT_EQ(Play(), 0);
  const std::string play = Handle(m_view->GetPlayID());
  struct Case {
    int volume;
    const char* sent;
    unsigned short readBack;
  };
  // The volume is clamped to 0 to 100 and scaled to 65535 with the fraction dropped: 50 gives
  // 65535 * 50 / 100 = 32767.5, sent as 32767. Reading back gives the clamped value, so 250
  // returns 100.
  const Case cases[] = {{-5, "0", 0}, {50, "32767", 50}, {100, "65535", 100}, {250, "65535", 100}};
  for (const Case& c : cases) {
    MXSim_ClearCalls();
    EXPECT_EQ(m_view->setVolume(c.volume), 0);
    EXPECT_EQ(EngineSession::CallsOf("MX_SetVolume"),
              std::vector<std::string>{"MX_SetVolume(" + play + ", " + c.sent + ")"});
    EXPECT_EQ(m_view->getVolume(), c.readBack);
  }
  m_view->stop();
  EXPECT_EQ(m_view->getVolume(), 0);
  EXPECT_EQ(GetPluginLastError(), 6);
  EXPECT_EQ(m_view->openSound(), -1);
}

struct UrlCase {
  const char* url;
  int channel;
  unsigned streamType;
};

// The channel is the number at the end of the address divided by 100, so 1702 gives 17, and a
// slash behind it is ignored. The stream type follows from the words in the path, with 2 when none
// is recognised. A number too large for an int is held at 2147483647, which gives channel
// 21474836.
TEST_F(PlayViewPlayTest, AddressGivesChannelAndStreamType) {
  const UrlCase cases[] = {
      {"rtsp://host/live/Channels/101", 1, 0},
      {"rtsp://host/replay/tracks/201/", 2, 1},
      {"rtsp://host/abc/102", 1, 2},
      {"rtsp://host/TORVANE/x/1702", 17, 0},
      {"rtsp://host/vod/x/301", 3, 1},
      {"rtsp://host/sdk/playback/401", 4, 1},
      {"rtsp://host/sdk/play/501", 5, 0},
      {"rtsp://host/abc/xyz", 0, 2},
      {"rtsp://host/abc/99999999999999999999", 21474836, 2},
  };
  for (const UrlCase& c : cases) {
    m_view->parseURL(c.url);
    EXPECT_EQ(m_view->channelNumber(), c.channel) << c.url;
    EXPECT_EQ(m_view->GetPlayStreamType(), c.streamType) << c.url;
  }
  // An address without a slash leaves the channel as it was, here the value from the last case of
  // the loop.
  m_view->parseURL("noslash");
  EXPECT_EQ(m_view->channelNumber(), 21474836);
  m_view->parseURL("/205");
  EXPECT_EQ(m_view->channelNumber(), 2);
  EXPECT_EQ(m_view->GetPlayStreamType(), 2u);
}

TEST(PlayViewPictureTime, FieldsOutOfRangeGiveZero) {
  // The expected seconds are counted in UTC, so the zone is fixed before the conversion, and tzset
  // makes the C library take it over.
  setenv("TZ", "UTC", 1);
  tzset();
  struct Case {
    _MEDIA_LINK_TIME time;
    unsigned seconds;
  };
  // clang-format off
  const Case cases[] = {
      {{2016, 3, 7, 12, 0, 0}, 1457352000u},
      {{1970, 1, 1, 0, 0, 0}, 0u},
      {{2038, 1, 1, 0, 0, 0}, 0u},
      {{2016, 13, 1, 0, 0, 0}, 0u},
      {{2016, 0, 7, 12, 0, 0}, 1449489600u},  // month 0 is taken: the December before
      {{2016, -1, 1, 0, 0, 0}, 0u},
      {{2016, 3, 0, 0, 0, 0}, 0u},
      {{2016, 3, 7, 61, 0, 0}, 0u},
      {{2016, 3, 7, 0, -1, 0}, 0u},
      {{2016, 3, 7, 0, 0, 60}, 1457308860u},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The limits are looser than a calendar's: second 60 is accepted and runs into the next
    // minute, 1457308800 + 60 = 1457308860. A refused field gives 0, the same value as the start
    // of 1970.
    EXPECT_EQ(PlayView::OSDTimeToSeconds(c.time), c.seconds) << c.time.iYear << "-" << c.time.iMonth;
  }
}

}  // namespace
