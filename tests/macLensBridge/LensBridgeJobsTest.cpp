/*
 * Checks the jobs an instance starts in the engine: upgrade, voice talk, downloads and file
 * uploads. A start checks its texts, for a download also the dated folder and the free space, and
 * only then calls the engine and stores the handle. Upgrade, voice talk and asynchronous upload
 * have room for one handle each; an instance can hold several downloads, addressed by handle. A
 * handle stays until a stop succeeds, even when the job ended by itself, and Shutdown stops
 * whatever is left. The simulated engine supplies planted results and job states.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "LensBridge.h"
#include "PageCallRecorder.h"
#include "PluginError.h"
#include "SettingsScope.h"
#include "EditionForms.h"
#include "base/DatedPathSources.h"
#include "base/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDevice = "sim://device";
// A download that stays at its start: its first part waits an hour.
constexpr const char* kHeldDownload = "sim://clip?size=1000&pause=3600000";
constexpr unsigned kEarlierCode = 4242;
// Differs from kEarlierCode, so a test can tell a code copied from the engine from one left alone.
constexpr unsigned kEngineError = 4711;
constexpr uint64_t kOneGiB = 1073741824;

// One instance against the stand-in engine, with the download folder in a scratch folder, a fixed
// date, plenty of free space and a last-error code set before each case.
class LensBridgeJobsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_engine.started());
    ASSERT_TRUE(m_settings.applied());
    SetPluginLastError(kEarlierCode);
  }
  void TearDown() override {
    m_bridge.Shutdown();
    MXSim_SetText("MX_GetUploadErrorInfo", nullptr);
  }

  std::string DownloadBase() const { return m_scratch.path() + "/downloads"; }
  std::string DatedFolder() const { return DownloadBase() + "/" + DatedPathSources::kDateName; }
  std::string WriteFile(const std::string& name, const std::string& content) const {
    const std::string path = m_scratch.path() + "/" + name;
    // The temporary stream is closed at the end of this statement, so the whole content is in the
    // file when the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  // The lowest open engine job of the kind, or -1.
  static int OpenJob(MXSimJobKind kind) {
    // Looks at handles 0 to 63; a job with a higher handle would go unnoticed.
    for (int handle = 0; handle < 64; ++handle) {
      if (MXSim_IsJobOpen(kind, handle) == 1) return handle;
    }
    return -1;
  }

  DatedPathSources m_sources;
  ScratchFolder m_scratch;
  // The initialiser calls DownloadBase, which reads m_scratch, so m_scratch must be declared above
  // it. Members are destroyed in reverse order: the bridge goes first, while the engine session is
  // still up.
  SettingsScope m_settings{"<LocalConfigInfo><DownloadPath>" + DownloadBase() + "</DownloadPath></LocalConfigInfo>"};
  PageCallRecorder m_page;
  EngineSession m_engine;
  NPP_t m_npp{};
  CLensBridge m_bridge{&m_npp};
};

TEST_F(LensBridgeJobsTest, UpgradeRunsOnceAndReportsTheEngineStatusUntilStopped) {
  ASSERT_EQ(m_bridge.StartUpgrade(kDevice, "admin:secret", "", "/firmware.bin"), 0);
  const auto starts = EngineSession::CallsOf("MX_StartUpgrade");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0], "MX_StartUpgrade(\"sim://device\", ***, \"\", \"/firmware.bin\", NULL, NULL)");
  // StartUpgrade returns 0 on success and not the handle, so the engine is searched for it.
  const int upgrade = OpenJob(MX_SIM_JOB_UPGRADE);
  EXPECT_EQ(m_bridge.UpgradeStatus(), static_cast<int>(MX_SIM_JOB_RUNNING));
  EXPECT_EQ(m_bridge.UpgradeProgress(), 0);

  // Both forms of the start share the one upgrade handle, so either is refused while it is held,
  // and the count of engine calls stays at 1.
  EXPECT_EQ(m_bridge.StartUpgrade(kDevice, "a", "b", "c"), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_WRONG_STATE);
  SetPluginLastError(kEarlierCode);
  EXPECT_EQ(m_bridge.StartUpgradeEx(kDevice, "a", "b", "c", "d", "e"), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_WRONG_STATE);
  EXPECT_EQ(EngineSession::CallsOf("MX_StartUpgrade").size(), 1u);

  // Even a finished job keeps its handle, and the progress is the engine's 60 as it stands; the
  // done state does not turn it into 100.
  ASSERT_EQ(MXSim_SetJobStatus(MX_SIM_JOB_UPGRADE, upgrade, MX_SIM_JOB_DONE, 60), 0);
  EXPECT_EQ(m_bridge.UpgradeStatus(), static_cast<int>(MX_SIM_JOB_DONE));
  EXPECT_EQ(m_bridge.UpgradeProgress(), 60);

  // The engine's 1 becomes -1 for the caller. The planted result is used up by this call, so the
  // second stop goes through.
  ASSERT_EQ(MXSim_SetNextResult("MX_StopUpgrade", 1, kEngineError), 0);
  EXPECT_EQ(m_bridge.StopUpgrade(), -1);
  EXPECT_EQ(GetPluginLastError(), kEngineError);
  EXPECT_EQ(m_bridge.UpgradeProgress(), 60) << "a refused stop keeps the upgrade";
  EXPECT_EQ(m_bridge.StopUpgrade(), 0) << "and the stop is tried again";
  EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_UPGRADE, upgrade), 0);

  SetPluginLastError(kEarlierCode);
  for (const auto& withoutUpgrade : std::initializer_list<std::function<int()>>{
           [&] { return m_bridge.StopUpgrade(); }, [&] { return m_bridge.UpgradeStatus(); },
           [&] { return m_bridge.UpgradeProgress(); }}) {
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(withoutUpgrade(), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_WRONG_STATE);
  }
}

TEST_F(LensBridgeJobsTest, UpgradeNeedsItsFirstSecondAndFourthTexts) {
  const struct {
    const char* texts[4];
    bool starts;
  } cases[] = {
      {{kDevice, "b", "", "d"}, true},  {{kDevice, "", "c", "d"}, false},  {{"", "b", "c", "d"}, false},
      {{kDevice, "b", "c", ""}, false}, {{nullptr, "b", "c", "d"}, false},
  };
  for (const auto& c : cases) {
    SetPluginLastError(kEarlierCode);
    const int result = m_bridge.StartUpgrade(c.texts[0], c.texts[1], c.texts[2], c.texts[3]);
    EXPECT_EQ(result, c.starts ? 0 : -1);
    EXPECT_EQ(GetPluginLastError(), c.starts ? kEarlierCode : PLUGIN_ERROR_BAD_ARGUMENT);
    // Frees the handle; otherwise the rows after this one would fail with the wrong-state code and
    // not for their texts.
    if (c.starts) {
      ASSERT_EQ(m_bridge.StopUpgrade(), 0);
    }
  }
  EXPECT_EQ(EngineSession::CallsOf("MX_StartUpgrade").size(), 1u);

  SetPluginLastError(kEarlierCode);
  // The first four texts are empty here as well, yet no bad-argument code is set, so the fifth
  // text is looked at before the others.
  EXPECT_EQ(m_bridge.StartUpgradeEx("", "", "", "", nullptr, ""), -1);
  EXPECT_EQ(GetPluginLastError(), kEarlierCode) << "a missing fifth text gives no code";
  EXPECT_EQ(EngineSession::CallsOf("MX_StartUpgrade").size(), 1u);
  EXPECT_EQ(m_bridge.StartUpgradeEx(kDevice, "", "", "", "", ""), 0) << "the other texts may be empty";
}

// Every start: -1 or another negative handle from the engine is a failure with the engine's code,
// and stores no handle, so the next start reaches the engine again.
TEST_F(LensBridgeJobsTest, ARefusedStartStoresNoHandle) {
  const std::string upload = WriteFile("upload.bin", "abc");
  const struct {
    const char* function;
    std::function<int()> start;
    int started;  // the result of a start that works
  } cases[] = {
      {"MX_StartUpgrade", [&] { return m_bridge.StartUpgrade(kDevice, "a", "", "c"); }, 0},
      {"MX_StartUpgrade", [&] { return m_bridge.StartUpgradeEx(kDevice, "a", "", "c", "", ""); }, 0},
      {"MX_StartVoiceTalk", [&] { return StartVoiceTalkForTest(m_bridge, kDevice, "a", "b", ""); }, 0},
      {"MX_StartAsynUpload", [&] { return m_bridge.StartAsynUpload(kDevice, "", "", upload.c_str(), 0); }, 0},
      {"MX_StartDownloadEx", [&] { return m_bridge.StartDownload(kHeldDownload, "", "clip", ""); }, 0},
  };
  for (const auto& c : cases) {
    // StartDownload itself returns -2 for too little space and -3 for a folder that cannot be
    // made, so the engine's own -2 and -3 have to become -1 to stay distinct.
    for (int refusal : {-1, -2, -3, -5}) {
      SCOPED_TRACE(std::string(c.function) + " " + std::to_string(refusal));
      SetPluginLastError(kEarlierCode);
      ASSERT_EQ(MXSim_SetNextResult(c.function, refusal, kEngineError), 0);
      EXPECT_EQ(c.start(), -1) << "only the plug-in's own checks give -2 or -3";
      EXPECT_EQ(GetPluginLastError(), kEngineError);
    }
    EXPECT_EQ(m_bridge.GetVoiceTalkID(), -1);
    // Works only when none of the four refusals was stored as a handle. For the download the
    // expected 0 is the handle itself; the other starts return 0 for success.
    EXPECT_EQ(c.start(), c.started) << c.function << ": the next start is tried";
    // Ends the job just started, as the next row may need the same place: the first two rows are
    // both upgrades.
    m_bridge.Shutdown();
  }
}

TEST_F(LensBridgeJobsTest, OneVoiceTalkAtATime) {
  EXPECT_EQ(m_bridge.StopVoiceTalk(), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_WRONG_STATE);

  ASSERT_EQ(StartVoiceTalkForTest(m_bridge, kDevice, "admin:secret", "g711"), 0);
  const int talk = m_bridge.GetVoiceTalkID();
  ASSERT_GE(talk, 0);
  const std::string start = EngineSession::CallsOf("MX_StartVoiceTalk")[0];
  // With position 0, rfind can match only at the start, so this compares the beginning of the
  // logged call and leaves the arguments after -1 open.
  EXPECT_EQ(start.rfind("MX_StartVoiceTalk(\"sim://device\", ***, \"g711\", \"\", 1, -1, ", 0), 0u) << start;

  SetPluginLastError(kEarlierCode);
  EXPECT_EQ(StartVoiceTalkForTest(m_bridge, kDevice, "a", "b", ""), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_WRONG_STATE);
  EXPECT_EQ(m_bridge.GetVoiceTalkID(), talk) << "the running talk goes on";
  EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_VOICE_TALK, talk), 1);
  EXPECT_EQ(EngineSession::CallsOf("MX_StartVoiceTalk").size(), 1u);

  // Unlike StopUpgrade, which turns a refusal into -1, this stop returns the engine's 3. The
  // talk's handle is kept in both cases, so a second stop can end it.
  ASSERT_EQ(MXSim_SetNextResult("MX_StopVoiceTalk", 3, kEngineError), 0);
  EXPECT_EQ(m_bridge.StopVoiceTalk(), 3) << "the engine's value";
  EXPECT_EQ(m_bridge.GetVoiceTalkID(), talk);
  EXPECT_EQ(m_bridge.StopVoiceTalk(), 0);
  EXPECT_EQ(m_bridge.GetVoiceTalkID(), -1);
  EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_VOICE_TALK, talk), 0);
}

TEST_F(LensBridgeJobsTest, VoiceTalkNeedsItsFirstThreeTexts) {
  // The cast gives both values the type const char*; a bare nullptr beside a string literal would
  // leave the list without one common type.
  for (const char* missing : {"", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(StartVoiceTalkForTest(m_bridge, missing, "a", "b", "c"), -1);
    EXPECT_EQ(StartVoiceTalkForTest(m_bridge, kDevice, missing, "b", "c"), -1);
    EXPECT_EQ(StartVoiceTalkForTest(m_bridge, kDevice, "a", missing, "c"), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  }
  EXPECT_TRUE(EngineSession::CallsOf("MX_StartVoiceTalk").empty());
  EXPECT_EQ(StartVoiceTalkForTest(m_bridge, kDevice, "a", "b", ""), 0);
}

TEST_F(LensBridgeJobsTest, ADownloadWritesItsFileIntoTodaysFolder) {
  const int handle = m_bridge.StartDownload("sim://clip?size=5000&steps=2&pause=0", "admin:secret", "clip", "x");
  ASSERT_GE(handle, 0);
  const std::string path = DatedFolder() + "/clip.mp4";
  // The name clip has gained the ending .mp4, and the path lies in the folder named after the
  // fixed date.
  EXPECT_EQ(EngineSession::CallsOf("MX_StartDownloadEx")[0],
            "MX_StartDownloadEx(\"sim://clip?size=5000&steps=2&pause=0\", ***, \"" + path + "\", 2, \"x\")");
  // Waits for the download to end, so that the status, the progress and the 5000 bytes on disk are
  // final.
  EXPECT_EQ(MXSim_WaitJob(MX_SIM_JOB_DOWNLOAD, handle), static_cast<int>(MX_SIM_JOB_DONE));
  EXPECT_EQ(m_bridge.GetDownloadStatus(handle), static_cast<int>(MX_SIM_JOB_DONE));
  EXPECT_EQ(m_bridge.GetDownloadProgress(handle), 100);
  EXPECT_EQ(fs::file_size(path), 5000u);
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
  EXPECT_EQ(m_bridge.GetDownloadStatus(handle), static_cast<int>(MX_SIM_JOB_DONE))
      << "a download that ended by itself keeps its handle";
  EXPECT_EQ(m_bridge.StopDownload(handle), 0);
  EXPECT_EQ(m_bridge.GetDownloadStatus(handle), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  EXPECT_TRUE(fs::exists(path)) << "stopping a finished download keeps its file";
}

TEST_F(LensBridgeJobsTest, ARunningDownloadReportsAndStopsThroughItsHandle) {
  const int handle = m_bridge.StartDownloadEx(kHeldDownload, "", "clip.bin", "", nullptr);
  ASSERT_GE(handle, 0);
  EXPECT_EQ(m_bridge.GetDownloadStatus(handle), static_cast<int>(MX_SIM_JOB_RUNNING));
  EXPECT_EQ(m_bridge.GetDownloadProgress(handle), 0);
  ASSERT_EQ(MXSim_SetJobStatus(MX_SIM_JOB_DOWNLOAD, handle, MX_SIM_JOB_RUNNING, 40), 0);
  EXPECT_EQ(m_bridge.GetDownloadProgress(handle), 40);

  ASSERT_EQ(MXSim_SetNextResult("MX_StopDownload", 2, kEngineError), 0);
  EXPECT_EQ(m_bridge.StopDownload(handle), 2) << "the engine's value";
  EXPECT_EQ(GetPluginLastError(), kEngineError);
  EXPECT_EQ(m_bridge.GetDownloadProgress(handle), 40) << "the handle stays";
  // One more than the code of the refused stop, so the check below cannot pass on the code which
  // that stop left.
  ASSERT_EQ(MXSim_SetNextResult("MX_GetDownloadStatus", 1, kEngineError + 1), 0);
  EXPECT_EQ(m_bridge.GetDownloadStatus(handle), -1);
  EXPECT_EQ(GetPluginLastError(), kEngineError + 1);

  EXPECT_EQ(m_bridge.StopDownload(handle), 0);
  // The partial file is removed but the dated folder itself stays; is_empty would throw if it were
  // gone.
  EXPECT_TRUE(fs::is_empty(DatedFolder())) << "an unfinished download leaves nothing";
  EXPECT_EQ(m_bridge.StopDownload(handle), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
}

TEST_F(LensBridgeJobsTest, DownloadHandlesBelongToTheirInstance) {
  NPP_t otherNpp{};
  CLensBridge other(&otherNpp);
  const int handle = other.StartDownloadEx(kHeldDownload, "", "other.bin", "", nullptr);
  ASSERT_GE(handle, 0);
  // Each of the three calls must refuse the other instance's running handle just as it refuses -1.
  for (const auto& query : std::initializer_list<std::function<int(int)>>{
           [&](int h) { return m_bridge.GetDownloadStatus(h); }, [&](int h) { return m_bridge.GetDownloadProgress(h); },
           [&](int h) { return m_bridge.StopDownload(h); }}) {
    for (int foreign : {handle, -1}) {
      SetPluginLastError(kEarlierCode);
      EXPECT_EQ(query(foreign), -1);
      EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
    }
  }
  // The refused stop left the other instance's download running; that instance's own Shutdown ends
  // it.
  EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_DOWNLOAD, handle), 1);
  other.Shutdown();
  EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_DOWNLOAD, handle), 0);
}

TEST_F(LensBridgeJobsTest, BadDownloadNamesAreRefusedAndNothingIsWritten) {
  const struct {
    const char* url;
    const char* name;
  } cases[] = {
      {kHeldDownload, ""},   {kHeldDownload, nullptr},     {kHeldDownload, "a/b"}, {kHeldDownload, "."},
      {kHeldDownload, ".."}, {kHeldDownload, "../escape"}, {"", "clip"},           {nullptr, "clip"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name != nullptr ? c.name : "(null)");
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.StartDownload(c.url, "", c.name, ""), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.StartDownloadEx(c.url, "", c.name, "", nullptr), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  }
  // The texts are checked before a folder is made, so a name such as ../escape leaves no trace on
  // the disk.
  EXPECT_FALSE(fs::exists(DownloadBase()));
  EXPECT_TRUE(EngineSession::CallsOf("MX_StartDownloadEx").empty());
}

// The camera edition needs at least 1 GiB free; the recorder edition makes no test.
TEST_F(LensBridgeJobsTest, DownloadsNeedTheEditionsFreeSpace) {
  size_t started = 0;
  for (uint64_t free : {uint64_t{0}, kOneGiB - 1, kOneGiB}) {
    SCOPED_TRACE(free);
    // With a limit of 1 GiB, 0 and 1073741823 bytes are too few and 1073741824 is enough, so one
    // of the three starts. With a limit of 0 all three start.
    const bool starts = free >= EditionConfig::kDownloadFreeBytes;
    DatedPathSources::freeBytes = free;
    SetPluginLastError(kEarlierCode);
    const int result = m_bridge.StartDownload(kHeldDownload, "", "clip", "");
    EXPECT_EQ(result >= 0, starts);
    if (starts) {
      ++started;
      EXPECT_EQ(m_bridge.StopDownload(result), 0);
    } else {
      EXPECT_EQ(result, -2);
      EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_NO_SPACE);
    }
    EXPECT_TRUE(fs::is_directory(DatedFolder())) << "the space is checked once the folder exists";
  }
  EXPECT_EQ(started, EditionConfig::kDownloadFreeBytes == 0 ? 3u : 1u);
  EXPECT_EQ(EngineSession::CallsOf("MX_StartDownloadEx").size(), started);
}

TEST_F(LensBridgeJobsTest, ADownloadFolderThatCannotBeMadeGivesMinusThree) {
  // A plain file takes the folder's name, so the dated folder below it cannot be created.
  std::ofstream(DownloadBase()) << "a file where the folder should be";
  EXPECT_EQ(m_bridge.StartDownload(kHeldDownload, "", "clip", ""), -3);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_FOLDER);
  EXPECT_TRUE(EngineSession::CallsOf("MX_StartDownloadEx").empty());
}

TEST_F(LensBridgeJobsTest, UploadFileSendsTheNamedFileAtOnce) {
  const std::string path = WriteFile("config.bin", std::string(1234, 'c'));
  EXPECT_EQ(m_bridge.UploadFile(kDevice, "admin:secret", path.c_str(), "", 7), 0);
  EXPECT_EQ(MXSim_GetUploadCount(), 1u);
  EXPECT_EQ(MXSim_GetUploadedBytes(), 1234u);
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);

  // A missing file is not caught by the plug-in: the call goes to the engine, which reports it,
  // and so it is the second of the two uploads logged.
  EXPECT_EQ(m_bridge.UploadFile(kDevice, "", (path + ".missing").c_str(), "", 0), -1);
  EXPECT_EQ(GetPluginLastError(), MX_SIM_BAD_ARGUMENT) << "the engine's code";
  for (const auto& texts : {std::pair<const char*, const char*>{"", path.c_str()}, {kDevice, ""}, {nullptr, nullptr}}) {
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.UploadFile(texts.first, "", texts.second, "", 0), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  }
  EXPECT_EQ(EngineSession::CallsOf("MX_Upload").size(), 2u);
}

TEST_F(LensBridgeJobsTest, OneAsynchronousUploadAtATime) {
  const std::string path = WriteFile("firmware.bin", std::string(4000, 'f'));
  EXPECT_EQ(m_bridge.GetUploadErrorInfo(), "") << "before any upload";
  EXPECT_EQ(m_bridge.StopAsynUpload(), 0) << "nothing to stop is no failure";

  EXPECT_EQ(m_bridge.StartAsynUpload("", "", "", path.c_str(), 0), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  SetPluginLastError(kEarlierCode);
  // An empty file name fails without a code, while the empty address above sets the bad-argument
  // code.
  EXPECT_EQ(m_bridge.StartAsynUpload(kDevice, "", "", "", 0), -1) << "no file chosen";
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
  EXPECT_TRUE(EngineSession::CallsOf("MX_StartAsynUpload").empty());

  // The long pause keeps this upload running, so the next start meets a held handle.
  ASSERT_EQ(m_bridge.StartAsynUpload("sim://device?pause=3600000", "admin:secret", "", path.c_str(), 0), 0);
  const int upload = OpenJob(MX_SIM_JOB_ASYN_UPLOAD);
  EXPECT_EQ(m_bridge.StartAsynUpload(kDevice, "", "", path.c_str(), 0), -1);
  EXPECT_EQ(GetPluginLastError(), kEarlierCode) << "a second upload is refused without a code";
  EXPECT_EQ(EngineSession::CallsOf("MX_StartAsynUpload").size(), 1u);

  ASSERT_EQ(MXSim_SetText("MX_GetUploadErrorInfo", "device busy"), 0);
  EXPECT_EQ(m_bridge.GetUploadErrorInfo(), "device busy");
  EXPECT_EQ(m_bridge.StopAsynUpload(), 0);
  EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_ASYN_UPLOAD, upload), 0);
  // The engine still has the text it was given above; with the upload's handle gone, the bridge
  // answers with an empty one.
  EXPECT_EQ(m_bridge.GetUploadErrorInfo(), "");

  ASSERT_EQ(m_bridge.StartAsynUpload("sim://device?pause=0", "", "", path.c_str(), 0), 0);
  EXPECT_EQ(MXSim_WaitJob(MX_SIM_JOB_ASYN_UPLOAD, OpenJob(MX_SIM_JOB_ASYN_UPLOAD)), static_cast<int>(MX_SIM_JOB_DONE));
  EXPECT_EQ(MXSim_GetUploadedBytes(), 4000u);
  // After a finished upload, a caller has to call StopAsynUpload before the next one can start.
  EXPECT_EQ(m_bridge.StartAsynUpload(kDevice, "", "", path.c_str(), 0), -1)
      << "an upload that ended by itself still holds its handle";
}

TEST_F(LensBridgeJobsTest, ShutdownStopsEveryJobOfTheInstance) {
  const std::string path = WriteFile("firmware.bin", "f");
  ASSERT_EQ(m_bridge.StartUpgrade(kDevice, "a", "", "c"), 0);
  ASSERT_EQ(StartVoiceTalkForTest(m_bridge, kDevice, "a", "b", ""), 0);
  ASSERT_GE(m_bridge.StartDownload(kHeldDownload, "", "one", ""), 0);
  // A second download shows that Shutdown goes through all the handles held and not just one.
  ASSERT_GE(m_bridge.StartDownload(kHeldDownload, "", "two", ""), 0);
  ASSERT_EQ(m_bridge.StartAsynUpload("sim://device?pause=3600000", "", "", path.c_str(), 0), 0);
  m_bridge.Shutdown();
  for (MXSimJobKind kind : {MX_SIM_JOB_UPGRADE, MX_SIM_JOB_VOICE_TALK, MX_SIM_JOB_DOWNLOAD, MX_SIM_JOB_ASYN_UPLOAD}) {
    EXPECT_EQ(OpenJob(kind), -1) << kind;
  }
  // Both downloads were still at their start, so their partial files are removed with them.
  EXPECT_TRUE(fs::is_empty(DatedFolder()));
}

}  // namespace
