/*
 * Calls the simulated engine through its public C functions and checks results, last errors and
 * the state that the MXSim_ calls expose. The fixture initialises the engine once per test, so the
 * first play is handle 0 and the initialisation count starts at 1. A typical test starts a play or
 * job, changes it, reads the change back and then provokes a refusal. The last error belongs to
 * the most recent failure, so it is read right after the call that set it. Later tests cover text
 * buffers, encryption, prepared results and the call log, which need checks on raw memory or exact
 * strings.
 */
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "EngineCalls.h"
#include "Layer.h"
#include "SimFixture.h"

namespace {

// A download that stays at its start: its first part waits an hour.
constexpr const char* kHeldDownload = "sim://device?pause=3600000";

// For a row with plays false the loop checks the error and moves on, so the remaining fields are
// unused and pattern may be null.
struct AddressCase {
  const char* url;
  bool plays;
  unsigned int fps;
  unsigned int width;
  unsigned int height;
  const char* pattern;
};

// The expected values give the limits: fps 1 to 120, width 16 to 7680, height 16 to 4320. A number
// out of range is clamped, even one too big for 64 bits, so h=99999999999999999999 gives 4320.
// Text that is not wholly a number, such as abc, 12x or nothing, falls back to 25, 704 and 576,
// and an unknown key is ignored. The scheme matches in either case and needs no slashes after it.
TEST_F(SimEngineTest, SimAddressesPlayWithTheirRateAndSizeClamped) {
  const AddressCase cases[] = {
      {"sim://pattern?fps=25&w=704&h=576", true, 25, 704, 576, "pattern"},
      {"sim://bars?w=320&h=240&fps=30", true, 30, 320, 240, "bars"},
      {"SIM://pattern", true, 25, 704, 576, "pattern"},
      {"sim:", true, 25, 704, 576, "pattern"},
      {"sim://pattern?fps=0&w=1&h=-5", true, 1, 16, 16, "pattern"},
      {"sim://pattern?fps=1000&w=99999&h=99999999999999999999", true, 120, 7680, 4320, "pattern"},
      {"sim://pattern?fps=abc&w=12x&h=&colour=red", true, 25, 704, 576, "pattern"},
      {"rtsp://192.0.2.1/stream", false, 0, 0, 0, nullptr},
      {"", false, 0, 0, 0, nullptr},
      {"si", false, 0, 0, 0, nullptr},
      {nullptr, false, 0, 0, 0, nullptr},
  };
  for (const AddressCase& address : cases) {
    SCOPED_TRACE(address.url != nullptr ? address.url : "(null)");
    int play = StartPlay(address.url);
    if (!address.plays) {
      EXPECT_EQ(play, -1);
      EXPECT_EQ(MX_GetLastError(), MX_SIM_BAD_ADDRESS);
      continue;
    }
    // A fatal check, because Info on a refused handle would only add misleading failures for this
    // row.
    ASSERT_GE(play, 0);
    MXSim_PlayInfo info = Info(play);
    EXPECT_EQ(info.fps, address.fps);
    EXPECT_EQ(info.width, address.width);
    EXPECT_EQ(info.height, address.height);
    EXPECT_STREQ(info.pattern, address.pattern);
    EXPECT_EQ(MX_Stop(play), 0);
  }
}

// Plays, downloads and HTTP requests each hand out 0 as their first handle. With plays 0 and 1
// open, stopping 0 makes the next play 0 again, and the one after it gets 2 because 1 is still
// taken.
TEST_F(SimEngineTest, HandlesStartAtZeroPerKindAndReuseTheLowestFree) {
  EXPECT_EQ(StartPlay(), 0);
  EXPECT_EQ(StartPlay(), 1);
  EXPECT_EQ(MX_StartDownloadEx(kHeldDownload, "", (testing::TempDir() + "file.mp4").c_str(), 2, ""), 0)
      << "downloads have their own pool";
  EXPECT_EQ(MX_SubmitHttpRequest(1, "sim://device/info", "", "", 0), 0);
  EXPECT_EQ(MX_Stop(0), 0);
  EXPECT_EQ(StartPlay(), 0);
  EXPECT_EQ(StartPlay(), 2);
}

TEST_F(SimEngineTest, RefusesUnknownHandlesAndCallsBeforeInitialisation) {
  EXPECT_EQ(MX_Pause(7), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_UNKNOWN_HANDLE);
  EXPECT_EQ(MX_StopDownload(0), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_UNKNOWN_HANDLE);
  // This getter returns an unsigned value, so a refusal shows as 0 and not as -1.
  EXPECT_EQ(MX_GetVolume(7), 0u);

  int play = StartPlay();
  // Balances the single MX_InitLib from SetUp, so the engine is now uninitialised and the same
  // handle is refused with a different error than an unknown one.
  ASSERT_EQ(MX_FiniLib(), 0);
  EXPECT_EQ(MX_Pause(play), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_NOT_INITIALISED);
  EXPECT_EQ(MX_GetPlayedTime(play), 0u);
  EXPECT_EQ(MX_FiniLib(), -1);
  ASSERT_EQ(MX_InitLib("."), 0);
  // No play was started since the new initialisation, so the old number cannot have been handed
  // out again and must be unknown.
  EXPECT_EQ(MX_Pause(play), -1) << "finalising ends every play";
}

// The count goes from 1 in SetUp to 2, and the first MX_FiniLib leaves 1, so plays still start.
// The second reaches 0 and closes the engine.
TEST_F(SimEngineTest, InitialisationIsCounted) {
  ASSERT_EQ(MX_InitLib("."), 0);
  EXPECT_EQ(MXSim_GetInitCount(), 2);
  EXPECT_EQ(MX_FiniLib(), 0);
  EXPECT_GE(StartPlay(), 0) << "still initialised";
  EXPECT_EQ(MX_FiniLib(), 0);
  EXPECT_EQ(MXSim_GetInitCount(), 0);
  EXPECT_EQ(StartPlay(), -1);
}

// Keeps a second play open beside the changed one, to show that pausing touches one play, while
// sound is shared and moves between them.
TEST_F(SimEngineTest, KeepsPlaybackStatePerPlay) {
  appkit::Ref<appkit::Layer> window = appkit::makeRef<appkit::Layer>();
  int play = StartPlay(kAddress, window.get());
  int other = StartPlay();
  ASSERT_EQ(MX_Pause(play), 0);
  EXPECT_EQ(Info(play).paused, 1);
  EXPECT_EQ(Info(other).paused, 0);
  ASSERT_EQ(MX_Resume(play), 0);
  EXPECT_EQ(Info(play).paused, 0);
  EXPECT_EQ(Info(play).window, window.get());

  // Speed starts at 0 and four steps bring it to 4. The fifth is refused without effect, which the
  // 3 after one MX_Slow proves: had it counted, the speed would be 4.
  for (int step = 0; step < 4; ++step) {
    ASSERT_EQ(MX_Fast(play), 0);
  }
  EXPECT_EQ(MX_Fast(play), -1) << "no faster than 4 steps";
  EXPECT_EQ(MX_GetLastError(), MX_SIM_WRONG_STATE);
  EXPECT_EQ(MX_Slow(play), 0);
  EXPECT_EQ(Info(play).speed, 3);

  EXPECT_EQ(MX_StopSave(play), -1) << "not recording";
  std::string folder = testing::TempDir() + "medialink-state-XXXXXX";
  // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer.
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  ASSERT_EQ(MX_StartSave(play, (folder + "/a.mp4").c_str(), 2), 0);
  // A play has one recording at a time, so a second start is refused. MX_SwitchFile is the way to
  // change the file, and the recording stays on across it.
  EXPECT_EQ(MX_StartSave(play, (folder + "/b.mp4").c_str(), 2), -1);
  ASSERT_EQ(MX_SwitchFile(play, (folder + "/c.mp4").c_str()), 0);
  EXPECT_EQ(Info(play).recording, 1);
  EXPECT_EQ(std::string(Info(play).recordPath), folder + "/c.mp4");
  ASSERT_EQ(MX_StopSave(play), 0);
  std::filesystem::remove_all(folder);

  ASSERT_EQ(MX_SetVolume(play, 700), 0);
  EXPECT_EQ(MX_GetVolume(play), 700u);
  ASSERT_EQ(MX_OpenSound(play), 0);
  ASSERT_EQ(MX_OpenSound(other), 0);
  EXPECT_EQ(Info(play).soundOn, 0) << "sound for one play at a time";
  EXPECT_EQ(Info(other).soundOn, 1);
  // Takes no handle, since at most one play has the sound.
  ASSERT_EQ(MX_CloseSound(), 0);
  EXPECT_EQ(Info(other).soundOn, 0);

  // The kinds are bits that are switched one by one: 4 on gives 4, 16 on gives 20, and 4 off
  // leaves 16.
  ASSERT_EQ(MX_EnableIVS(play, 4, 1), 0);
  ASSERT_EQ(MX_EnableIVS(play, 16, 1), 0);
  ASSERT_EQ(MX_EnableIVS(play, 4, 0), 0);
  EXPECT_EQ(Info(play).analysisKinds, 16u);
}

// Right and bottom are exclusive edges, so they may equal the picture size: 320 passes and 321
// does not. A region whose left equals its right is empty and refused too.
TEST_F(SimEngineTest, DisplayRegionMustLieInsideThePicture) {
  int play = StartPlay("sim://pattern?w=320&h=240");
  _MX_RECT inside{10, 20, 320, 240};
  ASSERT_EQ(MX_SetDisplayRegion(play, 0, &inside, nullptr, 1), 0);
  EXPECT_EQ(Info(play).regionSet, 1);
  EXPECT_EQ(Info(play).region.right, 320);
  _MX_RECT outside{0, 0, 321, 240};
  _MX_RECT empty{10, 10, 10, 20};
  EXPECT_EQ(MX_SetDisplayRegion(play, 0, &outside, nullptr, 1), -1);
  EXPECT_EQ(MX_SetDisplayRegion(play, 0, &empty, nullptr, 1), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_BAD_ARGUMENT);
  // The region with right 321 had left 0, so a 10 here shows that it was not stored.
  EXPECT_EQ(Info(play).region.left, 10) << "a refused region changes nothing";
  // A null rectangle is valid and removes the region.
  ASSERT_EQ(MX_SetDisplayRegion(play, 0, nullptr, nullptr, 1), 0);
  EXPECT_EQ(Info(play).regionSet, 0);
}

TEST_F(SimEngineTest, FisheyeSubPlaysBelongToTheirMainPlay) {
  int main = StartPlay();
  _MX_FISHEYEPARAM param{};
  param.uValidFlags = MX_FISHEYE_ZOOM_VALID;
  param.fZoom = 2.5f;
  // The sub play gets an ordinary play handle, which is why Info can read it like any other play.
  int sub = MX_FEC_Play(main, nullptr, &param, MX_FECPLACETYPE{1}, MX_FECCORRECTTYPE{0x100});
  ASSERT_GE(sub, 0);
  EXPECT_EQ(Info(sub).fisheyeMain, main);
  EXPECT_EQ(MX_FEC_Play(sub, nullptr, &param, MX_FECPLACETYPE{1}, MX_FECCORRECTTYPE{0}), -1)
      << "a sub play has no sub plays";

  param.fZoom = 4.0f;
  ASSERT_EQ(MX_FEC_UpDateParam(main, sub, &param), 0);
  _MX_FISHEYEPARAM read{};
  ASSERT_EQ(MX_FEC_GetParam(main, sub, &read), 0);
  EXPECT_EQ(read.fZoom, 4.0f);
  int other = StartPlay();
  // The sub handle is open, but it belongs to another main play, so the pair is refused as an
  // unknown handle.
  EXPECT_EQ(MX_FEC_GetParam(other, sub, &read), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_UNKNOWN_HANDLE);

  ASSERT_EQ(MX_Stop(main), 0);
  MXSim_PlayInfo info{};
  // Calls the engine directly, because Info would report the expected refusal as a test failure.
  EXPECT_EQ(MXSim_GetPlayInfo(sub, &info), -1) << "stopping the main play stops its sub plays";
}

// The held download makes no progress of its own during the test, so the state 1 and progress 40
// set from outside are still there when read back.
TEST_F(SimEngineTest, JobsReportTheStatusSetForThem) {
  int download = MX_StartDownloadEx(kHeldDownload, "", (testing::TempDir() + "record.mp4").c_str(), 2, "");
  ASSERT_GE(download, 0);
  ASSERT_EQ(MXSim_SetJobStatus(MX_SIM_JOB_DOWNLOAD, download, 1, 40), 0);
  unsigned int state = 0;
  unsigned int progress = 0;
  ASSERT_EQ(MX_GetDownloadStatus(download, &state, &progress), 0);
  EXPECT_EQ(state, 1u);
  EXPECT_EQ(progress, 40u);
  EXPECT_EQ(MX_StartDownloadEx("http://192.0.2.1/", "", "/tmp/x", 2, ""), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_BAD_ADDRESS);
  EXPECT_EQ(MX_StartDownloadEx("sim://device", "", "", 2, ""), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_BAD_ARGUMENT);

  ASSERT_EQ(MX_StopDownload(download), 0);
  EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_DOWNLOAD, download), 0);
  EXPECT_EQ(MX_GetDownloadStatus(download, &state, &progress), -1);
  // The count lies one past the last job kind, so it is refused as a kind.
  EXPECT_EQ(MXSim_SetJobStatus(MX_SIM_JOB_KIND_COUNT, 0, 0, 0), -1);
}

// The new file is empty, and an empty file is accepted. After unlink the same path is refused, so
// the outcome depends on the file and not on the text of the path.
TEST_F(SimEngineTest, UploadsNeedAReadableLocalFile) {
  char path[] = "/tmp/medialink-upload-XXXXXX";
  int file = mkstemp(path);
  ASSERT_GE(file, 0);
  close(file);
  EXPECT_EQ(MX_Upload("sim://device", "", path, "", 0), 0);
  EXPECT_GE(MX_StartAsynUpload("sim://device", "", "", path, nullptr, 0), 0);
  unlink(path);
  EXPECT_EQ(MX_Upload("sim://device", "", path, "", 0), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_BAD_ARGUMENT);
}

// A buffer with a canary region behind the part that the engine may fill.
class GuardedBuffer {
 public:
  static constexpr char kCanary = 0x7E;
  // Both halves start as canary bytes: capacity 16 gives 32 bytes, of which 16 to 31 must stay
  // unchanged.
  explicit GuardedBuffer(std::size_t capacity) : m_capacity(capacity), m_bytes(capacity * 2, kCanary) {}
  char* data() { return m_bytes.data(); }
  bool CanaryIntact() const {
    for (std::size_t i = m_capacity; i < m_bytes.size(); ++i) {
      if (m_bytes[i] != kCanary) {
        return false;
      }
    }
    return true;
  }
  // A text that fills the whole capacity has no terminating zero, so the length is bounded by the
  // capacity to keep the canaries out.
  std::string Text() const { return std::string(m_bytes.data(), strnlen(m_bytes.data(), m_capacity)); }

 private:
  std::size_t m_capacity;
  std::vector<char> m_bytes;
};

struct TextCase {
  const char* function;
  std::size_t capacity;
  // A plain function pointer, so the lambdas in the table cannot capture anything. That is why the
  // upload handle is written as a literal 0 there.
  int (*fill)(char* buffer);
};

TEST_F(SimEngineTest, TextBuffersAreFilledWithinTheirCapacity) {
  int upload = -1;
  char path[] = "/tmp/medialink-text-XXXXXX";
  int file = mkstemp(path);
  ASSERT_GE(file, 0);
  close(file);
  upload = MX_StartAsynUpload("sim://device", "", "", path, nullptr, 0);
  unlink(path);
  ASSERT_EQ(upload, 0) << "the fill below asks for upload 0";
  // MX_SendHttpSynRequest may return any value from 0 up on success, so its lambda maps this to
  // the 0 that the loop expects.
  const TextCase cases[] = {
      {"MX_GetNetworkInfo", MX_SHORT_TEXT_CAPACITY, [](char* buffer) { return MX_GetNetworkInfo(buffer); }},
      {"MX_GetIpcImportErrorInfo", MX_SHORT_TEXT_CAPACITY,
       [](char* buffer) { return MX_GetIpcImportErrorInfo(buffer); }},
      {"MX_GetUploadErrorInfo", MX_LONG_TEXT_CAPACITY, [](char* buffer) { return MX_GetUploadErrorInfo(0, buffer); }},
      {"MX_SendHttpSynRequest", MX_LONG_TEXT_CAPACITY,
       [](char* buffer) { return MX_SendHttpSynRequest(1, "sim://device", "", "", 0, buffer) >= 0 ? 0 : -1; }},
      {"MX_GetHTTPErrorInfo", 16, [](char* buffer) { return MX_GetHTTPErrorInfo(buffer, 16); }},
  };
  // Twice the long capacity, so that even the largest buffer is too small for it.
  const std::string longText(MX_LONG_TEXT_CAPACITY * 2, 'a');
  for (const TextCase& text : cases) {
    SCOPED_TRACE(text.function);
    ASSERT_EQ(MXSim_SetText(text.function, longText.c_str()), 0);
    GuardedBuffer full(text.capacity);
    ASSERT_EQ(text.fill(full.data()), 0);
    EXPECT_TRUE(full.CanaryIntact());
    // When the text is cut, every byte of the capacity holds text and no terminator is written, so
    // callers must bound their reads.
    EXPECT_EQ(full.Text(), std::string(text.capacity, 'a')) << "cut to exactly the capacity";

    ASSERT_EQ(MXSim_SetText(text.function, "short"), 0);
    // A fresh buffer holds no zero byte, so the terminator found after the short text must come
    // from the engine.
    GuardedBuffer shorter(text.capacity);
    ASSERT_EQ(text.fill(shorter.data()), 0);
    EXPECT_STREQ(shorter.data(), "short") << "a shorter text is terminated";
  }
  EXPECT_EQ(MXSim_SetText("MX_GetVolume", "x"), -1);
  EXPECT_EQ(MX_GetNetworkInfo(nullptr), -1);
  EXPECT_EQ(MX_GetHTTPErrorInfo(GuardedBuffer(1).data(), 0), -1);
}

TEST_F(SimEngineTest, EncryptionHonoursTheOutputCapacityAndReverses) {
  ASSERT_EQ(MX_SetSecretKey(1, "key"), 0);
  char cipher[MX_SHORT_TEXT_CAPACITY];
  // The length goes in as the buffer's capacity and comes back as the text length without the
  // zero. The 8 characters of the password become 16 digits.
  int length = sizeof cipher;
  ASSERT_EQ(MX_Encrypt(0, "password", cipher, &length, nullptr, 1), 0);
  EXPECT_EQ(length, 16);
  EXPECT_EQ(std::strlen(cipher), 16u);

  char plain[MX_SHORT_TEXT_CAPACITY];
  int plainLength = sizeof plain;
  ASSERT_EQ(MX_Decrypt(0, cipher, plain, &plainLength, nullptr, 1), 0);
  EXPECT_STREQ(plain, "password");
  EXPECT_EQ(plainLength, 8);

  GuardedBuffer small(16);
  // One byte short: 16 digits and the zero need 17. The refusal must leave both the buffer and the
  // length as they were.
  int smallLength = 16;
  EXPECT_EQ(MX_Encrypt(0, "password", small.data(), &smallLength, nullptr, 1), -1) << "16 digits and a zero";
  EXPECT_EQ(MX_GetLastError(), MX_SIM_BUFFER_TOO_SMALL);
  EXPECT_EQ(small.data()[0], GuardedBuffer::kCanary) << "nothing written";
  EXPECT_EQ(smallLength, 16);
  int noCapacity = 0;
  EXPECT_EQ(MX_Encrypt(0, "x", plain, &noCapacity, nullptr, 1), -1);
  // The length still holds 8 from the decryption above, room enough for two digits, so the refusal
  // is about the text not being digits.
  EXPECT_EQ(MX_Decrypt(0, "zz", plain, &plainLength, nullptr, 1), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_BAD_ARGUMENT);
}

// A prepared result and error replace one call of the named function, whose own work is skipped.
// So the first MX_Stop returns -7 and leaves the play open, and the second one really stops it.
TEST_F(SimEngineTest, ChosenResultAnswersOnlyTheNextCallAndDoesNothingElse) {
  int play = StartPlay();
  ASSERT_EQ(MXSim_SetNextResult("MX_Stop", -7, 4321), 0);
  EXPECT_EQ(MX_Stop(play), -7);
  EXPECT_EQ(MX_GetLastError(), 4321u);
  MXSim_PlayInfo info{};
  EXPECT_EQ(MXSim_GetPlayInfo(play, &info), 0) << "the play goes on";
  EXPECT_EQ(MX_Stop(play), 0);

  ASSERT_EQ(MXSim_SetNextResult("MX_GetVolume", 70000, 0), 0);
  EXPECT_EQ(MX_GetVolume(play), 70000u);
  ASSERT_EQ(MXSim_SetNextResult("MX_InitLib", 3, 99), 0);
  EXPECT_EQ(MX_InitLib("."), 3);
  // The count is still the 1 from SetUp, so the prepared call did not initialise anything.
  EXPECT_EQ(MXSim_GetInitCount(), 1);

  EXPECT_EQ(MXSim_SetNextResult("MX_NoSuchFunction", 0, 0), -1);
  // Besides unknown names, MX_GetLastError and the MXSim_ functions cannot be given a prepared
  // result.
  EXPECT_EQ(MXSim_SetNextResult("MX_GetLastError", 0, 0), -1);
  EXPECT_EQ(MXSim_SetNextResult("MXSim_Reset", 0, 0), -1);
  EXPECT_EQ(MXSim_SetNextResult(nullptr, 0, 0), -1);
}

TEST_F(SimEngineTest, CallLogShowsArgumentsInOrderAndHidesSecrets) {
  // Drops what was logged before, so that the expected list can start with MX_Play.
  MXSim_ClearCalls();
  appkit::Ref<appkit::Layer> window = appkit::makeRef<appkit::Layer>();
  int play = MX_Play(kAddress, "admin:secret", 3, window.get(), "start", nullptr, 1, nullptr, nullptr, -1);
  MX_SetVolume(play, 9);
  MX_FEC_PTZ2WindowEx(play, 5, 2, _MX_PTZPARAM{0.5f, 0.25f}, {}, {}, nullptr, nullptr);
  MX_SetSecretKey(1, "key");
  char pointer[32];
  // The window's address differs between runs, so the expected text is built from it with the same
  // pointer format.
  std::snprintf(pointer, sizeof pointer, "%p", static_cast<void*>(window.get()));
  std::vector<std::string> expected = {
      std::string("MX_Play(\"") + kAddress + "\", ***, 3, " + pointer + ", \"start\", NULL, 1, NULL, NULL, -1)",
      "MX_SetVolume(0, 9)",
      "MX_FEC_PTZ2WindowEx(0, 5, 2, {0.5,0.25}, {0,0}, {0,0}, NULL, NULL)",
      "MX_SetSecretKey(1, ***)",
  };
  EXPECT_EQ(EngineCalls(), expected);

  char cut[8];
  // The result is the full length of the entry, 18 characters, even when the buffer is smaller.
  // With 8 bytes, 7 characters and the zero fit.
  EXPECT_EQ(MXSim_GetCall(1, cut, sizeof cut), 18);
  EXPECT_STREQ(cut, "MX_SetV");
  EXPECT_EQ(MXSim_GetCall(99, cut, sizeof cut), -1);
  MXSim_ClearCalls();
  EXPECT_EQ(MXSim_GetCallCount(), 0);
}

}  // namespace
