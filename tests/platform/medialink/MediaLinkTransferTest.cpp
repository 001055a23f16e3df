// The stand-in's transfers move real bytes: downloads write files, uploads read and send them.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "EngineCalls.h"
#include "SimFixture.h"
#include "LoopbackHttpServer.h"

namespace {

namespace fs = std::filesystem;

// A download that stays at its start: its first part waits an hour.
constexpr const char* kHeldDownload = "sim://clip?size=4096&pause=3600000";

// The engine with a scratch folder of its own.
class SimTransferTest : public SimEngineTest {
 protected:
  // The folder name is taken over after mkdtemp has filled in the pattern, so m_folder names a
  // folder that exists.
  void SetUp() override {
    SimEngineTest::SetUp();
    std::string pattern = testing::TempDir() + "medialink-transfer-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
  }
  // Resets the engine before the folder is removed, so that the transfers are dealt with while
  // their files still have a place.
  void TearDown() override {
    SimEngineTest::TearDown();
    fs::remove_all(m_folder);
  }

  std::string PathOf(const std::string& name) const { return m_folder + "/" + name; }
  // The order of directory entries is unspecified, so the tests compare the count or a list of one
  // name at most.
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  std::string WriteFile(const std::string& name, const std::string& content) const {
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the path is returned.
    std::ofstream(PathOf(name), std::ios::binary) << content;
    return PathOf(name);
  }
  // A missing file reads as an empty string, so an expected empty file needs a separate check that
  // it exists.
  static std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  // Handles two kinds: whatever is not a download is asked through MX_UpgradeStatus. The 99 is
  // returned if the engine fills in no state.
  static unsigned int StateOf(MXSimJobKind kind, int handle, unsigned int* progress) {
    unsigned int state = 99;
    int result = kind == MX_SIM_JOB_DOWNLOAD ? MX_GetDownloadStatus(handle, &state, progress)
                                             : MX_UpgradeStatus(handle, &state, progress);
    EXPECT_EQ(result, 0);
    return state;
  }

  std::string m_folder;
};

// The bytes count from 0 to 250 and start again, so byte 251 is 0. As 251 is prime, the pattern
// does not line up with blocks of a power of two, and a lost, repeated or swapped block shows up
// in the comparison.
std::string ExpectedContent(std::size_t size) {
  std::string content(size, '\0');
  for (std::size_t i = 0; i < size; ++i) {
    content[i] = static_cast<char>(i % 251);
  }
  return content;
}

struct DownloadCase {
  const char* query;
  std::size_t size;
};

// The sizes cover the edges of splitting into steps: 3 bytes in 7 steps leaves steps without a
// byte, 0 bytes must still create a file, and one step writes everything at once.
TEST_F(SimTransferTest, ADownloadWritesItsWholeFileAndEndsDone) {
  const DownloadCase cases[] = {
      {"?size=100000&steps=4&pause=0", 100000},
      {"?size=3&steps=7&pause=0", 3},
      {"?size=0&pause=0", 0},
      {"?size=70000&steps=1&pause=0", 70000},
  };
  for (const DownloadCase& download : cases) {
    SCOPED_TRACE(download.query);
    const std::string path = PathOf("clip.mp4");
    int handle =
        MX_StartDownloadEx((std::string("sim://clip") + download.query).c_str(), "user:secret", path.c_str(), 2, "");
    ASSERT_GE(handle, 0);
    // Waits for the job to end and gets its final state back, so the status, file and folder
    // checks below cannot run too early.
    EXPECT_EQ(MXSim_WaitJob(MX_SIM_JOB_DOWNLOAD, handle), static_cast<int>(MX_SIM_JOB_DONE));
    unsigned int progress = 0;
    EXPECT_EQ(StateOf(MX_SIM_JOB_DOWNLOAD, handle, &progress), MX_SIM_JOB_DONE);
    EXPECT_EQ(progress, 100u);
    EXPECT_EQ(ReadFile(path), ExpectedContent(download.size));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"clip.mp4"}) << "no temporary file is left";
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
    ASSERT_EQ(MX_StopDownload(handle), 0);
    // The next case uses the same path, and a download does not replace an existing file, so this
    // one has to go first.
    fs::remove(path);
  }
}

// Polling may miss parts, so the test does not expect a fixed list. With 5 steps, 0, 20, 60, 100
// is as good as 0, 20, 40, 60, 80, 100, as long as the values grow and end at 100.
TEST_F(SimTransferTest, DownloadProgressGrowsPartByPartUntilDone) {
  int handle = MX_StartDownloadEx("sim://clip?size=5000&steps=5&pause=1", "", PathOf("clip.mp4").c_str(), 2, "");
  ASSERT_GE(handle, 0);
  std::vector<unsigned int> seen;
  unsigned int state = MX_SIM_JOB_RUNNING;
  while (state == MX_SIM_JOB_RUNNING) {
    unsigned int progress = 0;
    // If the status call fails, this yields 99, which ends the loop as well.
    state = StateOf(MX_SIM_JOB_DOWNLOAD, handle, &progress);
    if (seen.empty() || seen.back() != progress) {
      seen.push_back(progress);
    }
  }
  EXPECT_EQ(state, MX_SIM_JOB_DONE);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 100u);
  for (std::size_t i = 1; i < seen.size(); ++i) {
    EXPECT_LT(seen[i - 1], seen[i]) << "progress only grows";
    EXPECT_EQ(seen[i] % 20, 0u) << "one part is a fifth";
  }
}

TEST_F(SimTransferTest, AStoppedDownloadLeavesNoFileAtAll) {
  const std::string path = PathOf("clip.mp4");
  int handle = MX_StartDownloadEx(kHeldDownload, "", path.c_str(), 2, "");
  ASSERT_GE(handle, 0);
  // Starts at a value the engine would not report here, so that the 0 below must have been written
  // by the call.
  unsigned int progress = 99;
  EXPECT_EQ(StateOf(MX_SIM_JOB_DOWNLOAD, handle, &progress), MX_SIM_JOB_RUNNING);
  EXPECT_EQ(progress, 0u);
  EXPECT_FALSE(fs::exists(path)) << "the file appears only once complete";
  // The target path does not exist yet, so the one entry is a temporary file under another name.
  EXPECT_EQ(FolderEntries().size(), 1u) << "the part being written";

  ASSERT_EQ(MXSim_SetJobStatus(MX_SIM_JOB_DOWNLOAD, handle, MX_SIM_JOB_RUNNING, 40), 0);
  EXPECT_EQ(StateOf(MX_SIM_JOB_DOWNLOAD, handle, &progress), MX_SIM_JOB_RUNNING);
  EXPECT_EQ(progress, 40u) << "tests can steer a running transfer";

  ASSERT_EQ(MX_StopDownload(handle), 0);
  EXPECT_TRUE(FolderEntries().empty()) << "gone once the stop returns";
  // Stopping closes the handle, so waiting for it or stopping it again is refused.
  EXPECT_EQ(MXSim_WaitJob(MX_SIM_JOB_DOWNLOAD, handle), -1);
  EXPECT_EQ(MX_StopDownload(handle), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_UNKNOWN_HANDLE);
}

// Both downloads are held at their start and never stopped by the test. The folder must be empty
// as soon as MX_FiniLib returns, so finalising has to end the downloads and remove their partial
// files before it does.
TEST_F(SimTransferTest, FinalisingEndsRunningDownloads) {
  ASSERT_GE(MX_StartDownloadEx(kHeldDownload, "", PathOf("a.mp4").c_str(), 2, ""), 0);
  ASSERT_GE(MX_StartDownload(kHeldDownload, "", PathOf("b.mp4").c_str(), ""), 0);
  ASSERT_EQ(MX_FiniLib(), 0);
  EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(SimTransferTest, ADownloadThatCannotStartOrCompleteLeavesNoFile) {
  // A missing parent folder and a path that is itself a folder are found at the start, so no
  // handle is given out.
  EXPECT_EQ(MX_StartDownloadEx("sim://clip", "", PathOf("missing/clip.mp4").c_str(), 2, ""), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_FILE_ERROR);
  EXPECT_EQ(MX_StartDownloadEx("sim://clip", "", (m_folder + "/").c_str(), 2, ""), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_FILE_ERROR);
  EXPECT_EQ(MX_StartDownloadEx("http://192.0.2.1/clip", "", PathOf("clip.mp4").c_str(), 2, ""), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_BAD_ADDRESS);
  EXPECT_TRUE(FolderEntries().empty());

  // A file already at the path is never replaced.
  const std::string taken = WriteFile("taken.mp4", "an earlier download");
  // A path that is already taken is no reason to refuse the start. The job gets a handle and ends
  // as failed, and its temporary file is removed too.
  int handle = MX_StartDownloadEx("sim://clip?pause=0", "", taken.c_str(), 2, "");
  ASSERT_GE(handle, 0);
  EXPECT_EQ(MXSim_WaitJob(MX_SIM_JOB_DOWNLOAD, handle), static_cast<int>(MX_SIM_JOB_FAILED));
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"taken.mp4"});
  EXPECT_EQ(ReadFile(taken), "an earlier download");
}

// Completed uploads add one to the count and their size to the byte total. The second upload of
// 3000 bytes goes in 3 steps but still counts once, which gives 2 uploads and 6000 bytes.
TEST_F(SimTransferTest, UploadsToTheSimulatedDeviceAreCounted) {
  const std::string path = WriteFile("upload.bin", std::string(3000, 'u'));
  ASSERT_EQ(MX_Upload("sim://device", "user:secret", path.c_str(), "", 0), 0);
  EXPECT_EQ(MXSim_GetUploadCount(), 1u);
  EXPECT_EQ(MXSim_GetUploadedBytes(), 3000u);

  int upload = MX_StartAsynUpload("sim://device?steps=3&pause=0", "user:secret", "", path.c_str(), nullptr, 0);
  ASSERT_GE(upload, 0);
  // The upload runs on after its start returns, so the counters are compared after this wait.
  EXPECT_EQ(MXSim_WaitJob(MX_SIM_JOB_ASYN_UPLOAD, upload), static_cast<int>(MX_SIM_JOB_DONE));
  EXPECT_EQ(MXSim_GetUploadCount(), 2u);
  EXPECT_EQ(MXSim_GetUploadedBytes(), 6000u);
  ASSERT_EQ(MX_StopAsynUpload(upload), 0);

  EXPECT_EQ(MX_Upload("ftp://192.0.2.1/", "", path.c_str(), "", 0), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_BAD_ADDRESS);
  EXPECT_EQ(MX_StartAsynUpload("sim://device", "", "", PathOf("missing").c_str(), nullptr, 0), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_BAD_ARGUMENT);
  EXPECT_EQ(MX_Upload("sim://device", "", m_folder.c_str(), "", 0), -1) << "a folder is no file to send";
  // The three refused uploads above left the count alone.
  EXPECT_EQ(MXSim_GetUploadCount(), 2u);
}

// The upload is still waiting at its start when it is stopped, so it never completes and the count
// stays 0.
TEST_F(SimTransferTest, AStoppedUploadIsNotCounted) {
  const std::string path = WriteFile("upload.bin", "abc");
  int upload = MX_StartAsynUpload("sim://device?pause=3600000", "", "", path.c_str(), nullptr, 0);
  ASSERT_GE(upload, 0);
  ASSERT_EQ(MX_StopAsynUpload(upload), 0);
  EXPECT_EQ(MXSim_GetUploadCount(), 0u);
  EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_ASYN_UPLOAD, upload), 0);
}

TEST_F(SimTransferTest, UploadsToHttpAddressesArePutForReal) {
  LoopbackHttpServer server;
  ASSERT_TRUE(server.started());
  // Contains zero bytes and is large, so a body cut at a zero or after a first block would not
  // compare equal.
  const std::string content = ExpectedContent(200000);
  const std::string path = WriteFile("firmware.bin", content);
  ASSERT_EQ(MX_Upload(server.url("/upload").c_str(), "admin:secret", path.c_str(), "", 0), 0);

  int upload = MX_StartAsynUpload(server.url("/async").c_str(), "", "", path.c_str(), nullptr, 0);
  ASSERT_GE(upload, 0);
  // The synchronous upload has returned and this one is awaited, so both requests have arrived in
  // a fixed order before the list is read.
  EXPECT_EQ(MXSim_WaitJob(MX_SIM_JOB_ASYN_UPLOAD, upload), static_cast<int>(MX_SIM_JOB_DONE));

  const std::vector<LoopbackHttpServer::Request> requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "PUT");
  EXPECT_EQ(requests[0].target, "/upload");
  EXPECT_EQ(requests[0].authorization, "Basic YWRtaW46c2VjcmV0") << "admin:secret";
  // Compared inside EXPECT_TRUE, so that a mismatch does not print 200000 bytes.
  EXPECT_TRUE(requests[0].body == content);
  EXPECT_EQ(requests[1].target, "/async");
  // Without a user and password no credentials are sent.
  EXPECT_EQ(requests[1].authorization, "");
  EXPECT_TRUE(requests[1].body == content);
  EXPECT_EQ(MXSim_GetUploadCount(), 0u) << "only the simulated device counts";
  for (const std::string& call : EngineCalls()) {
    EXPECT_EQ(call.find("secret"), std::string::npos) << call;
  }
}

// The same refusal surfaces in two ways. The synchronous call fails itself and sets the last
// error, while the asynchronous one starts normally, ends as a failed job and keeps the HTTP
// status in its error text.
TEST_F(SimTransferTest, RefusedHttpUploadsFailWithTheReason) {
  LoopbackHttpServer server(403);
  ASSERT_TRUE(server.started());
  const std::string path = WriteFile("firmware.bin", "data");
  EXPECT_EQ(MX_Upload(server.url("/upload").c_str(), "", path.c_str(), "", 0), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_TRANSFER_FAILED);

  int upload = MX_StartAsynUpload(server.url("/async").c_str(), "", "", path.c_str(), nullptr, 0);
  ASSERT_GE(upload, 0);
  EXPECT_EQ(MXSim_WaitJob(MX_SIM_JOB_ASYN_UPLOAD, upload), static_cast<int>(MX_SIM_JOB_FAILED));
  char reason[MX_LONG_TEXT_CAPACITY] = "";
  ASSERT_EQ(MX_GetUploadErrorInfo(upload, reason), 0);
  EXPECT_STREQ(reason, "HTTP status 403");
}

TEST_F(SimTransferTest, UpgradesAndVoiceTalksReportWhatTestsSteer) {
  // An upgrade stays running at 0 until the test sets its status, unlike a download, which
  // advances by itself.
  int upgrade = MX_StartUpgrade("sim://device", "user:secret", "", "/firmware.bin", nullptr, nullptr);
  ASSERT_GE(upgrade, 0);
  unsigned int progress = 99;
  EXPECT_EQ(StateOf(MX_SIM_JOB_UPGRADE, upgrade, &progress), MX_SIM_JOB_RUNNING);
  EXPECT_EQ(progress, 0u);
  ASSERT_EQ(MXSim_SetJobStatus(MX_SIM_JOB_UPGRADE, upgrade, MX_SIM_JOB_DONE, 100), 0);
  // Returns because the status was set to done just before. Without that, the upgrade would have
  // nothing to finish it.
  EXPECT_EQ(MXSim_WaitJob(MX_SIM_JOB_UPGRADE, upgrade), static_cast<int>(MX_SIM_JOB_DONE));
  EXPECT_EQ(StateOf(MX_SIM_JOB_UPGRADE, upgrade, &progress), MX_SIM_JOB_DONE);
  EXPECT_EQ(progress, 100u);

  // A voice talk is checked just for being open or closed, since stopping is what ends it.
  int talk = MX_StartVoiceTalk("sim://device", "user:secret", "", "", 1, -1, -1, -1, -1);
  ASSERT_GE(talk, 0);
  EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_VOICE_TALK, talk), 1);
  ASSERT_EQ(MX_StopVoiceTalk(talk), 0);
  EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_VOICE_TALK, talk), 0);
  // The password was passed to both calls, so this covers the hiding of credentials in the log for
  // upgrades and voice talks.
  for (const std::string& call : EngineCalls()) {
    EXPECT_EQ(call.find("secret"), std::string::npos) << call;
  }
}

}  // namespace
