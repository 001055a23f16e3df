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

// A transcoded playback of a view, which hands the engine the stored compression record.

namespace {

TEST_F(PlayViewPlayTest, TranscodedPlaybackPassesTheStoredRecord) {
  MX_COMPRESSION_INFO_V30 record{};
  record.dwVideoBitrate = 512;
  EXPECT_EQ(m_view->SetTrsPlayBackParam(nullptr), -1);
  EXPECT_EQ(m_view->SetTrsPlayBackParam(&record), 0);
  struct Case {
    const char* url;
    bool passesRecord;
  };
  const Case cases[] = {{"sim://pattern/Transcoding/tracks/101", true},
                        {"sim://pattern/transcoding/channels/101", false},
                        {"sim://pattern/tracks/101", false}};
  for (const Case& c : cases) {
    MXSim_ClearCalls();
    ASSERT_EQ(Play(c.url), 0) << c.url;
    const std::string call = EngineSession::CallsOf("MX_Play").at(0);
    // The record follows the fisheye flag 0 in every edition's form of the play.
    EXPECT_EQ(call.find(", 0, NULL") == std::string::npos, c.passesRecord) << call;
    m_view->stop();
  }
}

}  // namespace
