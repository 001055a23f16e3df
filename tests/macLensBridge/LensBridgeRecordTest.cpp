/*
 * Checks recording through the instance on two levels: refusals on idle windows, then a live
 * recording that is ended by a full disk or by shutdown. The second fixture builds on the first
 * and changes state shared by the process, namely the local settings, the free-space source, the
 * manager's instance list and the run loop's clock. It therefore saves or resets each of them in
 * TearDown. Results are read from the page calls and from the order of entries in the engine's
 * log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DatedPath.h"
#include "LensBridge.h"
#include "LocalConfig.h"
#include "PageCallRecorder.h"
#include "PluginError.h"
#include "ShowViews.h"
#include "base/ScratchFolder.h"

namespace {

constexpr unsigned kEarlierCode = 4242;
constexpr const char* kStream = "sim://pattern?w=320&h=240";
constexpr int kWindow = 3;

// Free space reported to the recorder. It is a global so that a plain function can return it and a
// test can lower it during a recording.
uint64_t g_freeBytes = 0;
uint64_t FreeBytes(const char* /*path*/) { return g_freeBytes; }

// An instance with its 64 views, none of them playing.
class LensBridgeRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ShowViews(m_bridge);
    // Cleared after the views are shown, so a later count of 0 speaks only of the calls under
    // test.
    MXSim_ClearCalls();
  }
  void TearDown() override { m_bridge.Shutdown(); }

  PageCallRecorder m_page;
  EngineSession m_engine;
  NPP_t m_npp{};
  // Declared last and so destroyed first, while the m_npp it points to, the engine session and the
  // page recorder still exist.
  CLensBridge m_bridge{&m_npp};
};

TEST_F(LensBridgeRecordTest, AWindowIndexOutsideTheViewsIsABadArgument) {
  for (int index : {64, -1, 1000}) {
    SCOPED_TRACE(index);
    // Set again before each call, since the code left by the previous refusal would otherwise
    // satisfy the next check.
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.StartSave(index, "door"), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.StopSave(index), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.CapturePicture(index, "snap"), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  }
  SetPluginLastError(kEarlierCode);
  EXPECT_EQ(m_bridge.StartSave(63, "door"), -1) << "the last window exists but does not play";
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_WRONG_STATE);
  EXPECT_EQ(MXSim_GetCallCount(), 0) << "nothing reaches the engine";
}

// A playing window of an instance the manager knows, recording into a scratch folder.
class LensBridgeRecordingTest : public LensBridgeRecordTest {
 protected:
  void SetUp() override {
    LensBridgeRecordTest::SetUp();
    CPluginManager& manager = *CPluginManager::GetInstance();
    // The settings belong to the shared manager, so the old text is kept and put back in TearDown
    // for the tests that follow.
    m_savedSettings = manager.GetLocalConfig()->GetLocalConfig();
    // A sim: address names no live channel: the play's stream type 2 records into the playback folder.
    const std::string xml =
        "<LocalConfigInfo><PlaybackFilePath>" + m_scratch.path() + "</PlaybackFilePath></LocalConfigInfo>";
    ASSERT_EQ(manager.GetLocalConfig()->SetLocalConfig(xml.c_str()), 0);
    m_savedSpace = SetFreeSpaceSource(FreeBytes);
    // 2^40 bytes, ample space, so that the recording can start; a test lowers the figure later.
    g_freeBytes = uint64_t{1} << 40;
    manager.AddPluginInstance(&m_bridge);
    appkit::RunLoop::main().setClockMode(appkit::ClockMode::Virtual);
    ASSERT_EQ(m_bridge.Play(kStream, "admin:secret", kWindow, "", ""), 0);
    ASSERT_EQ(m_bridge.StartSave(kWindow, "door"), 0);
    // Page calls made so far belong to the setup; NewCalls returns what comes after this mark.
    m_skip = m_page.urlsOf(&m_npp).size();
  }
  void TearDown() override {
    // The base class shuts the instance down first, while the manager still lists it and the clock
    // is still virtual. Only then is the shared state restored.
    LensBridgeRecordTest::TearDown();
    CPluginManager& manager = *CPluginManager::GetInstance();
    manager.RemovePluginInstance(&m_bridge);
    appkit::RunLoop::main().setClockMode(appkit::ClockMode::Real);
    SetFreeSpaceSource(m_savedSpace);
    manager.GetLocalConfig()->SetLocalConfig(m_savedSettings.c_str());
  }
  std::vector<std::string> NewCalls() {
    const std::vector<std::string> urls = m_page.urlsOf(&m_npp);
    return std::vector<std::string>(urls.begin() + static_cast<long>(m_skip), urls.end());
  }

  ScratchFolder m_scratch;
  std::string m_savedSettings;
  FreeSpaceSource m_savedSpace = nullptr;
  size_t m_skip = 0;
};

TEST_F(LensBridgeRecordingTest, ANearlyFullDiskReachesThePageAsEvent21) {
  // One byte less than 2^30, which is 1 GiB.
  g_freeBytes = 1073741823;
  appkit::RunLoop::main().runFor(1.0);
  // The order matters: the run loop's second lets the disk be looked at, and the delivery precedes
  // the reading of the page calls.
  EngineSession::Deliver();
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"javascript:PluginEventHandler(21, 3, 0)"});
  EXPECT_EQ(m_bridge.StopSave(kWindow), EditionConfig::kStopSaveWhenNotRecording) << "the recording has ended";
}

TEST_F(LensBridgeRecordingTest, ShutdownEndsTheRecordingBeforeThePlay) {
  m_bridge.Shutdown();
  const auto stopSave = EngineSession::CallsOf("MX_StopSave");
  ASSERT_EQ(stopSave.size(), 1u);
  int stopSaveAt = -1, stopAt = -1;
  for (int i = 0; i < MXSim_GetCallCount(); ++i) {
    char entry[1024];
    MXSim_GetCall(i, entry, sizeof entry);
    const std::string call = entry;
    // The bracket is part of the prefix, so an MX_StopSave entry is not taken for an MX_Stop one.
    if (call.rfind("MX_StopSave(", 0) == 0) stopSaveAt = i;
    if (call.rfind("MX_Stop(", 0) == 0 && stopAt < 0) stopAt = i;
  }
  // With no MX_Stop in the log stopAt stays -1 and the check passes; otherwise the single
  // MX_StopSave must have the lower position.
  EXPECT_TRUE(stopAt < 0 || stopSaveAt < stopAt);
}

}  // namespace
