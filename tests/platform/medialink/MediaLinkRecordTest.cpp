// The stand-in's recordings and captures write real files: a recording grows by the frames the
// play delivers and never replaces a file; pictures are new files or nothing.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "../../base/ScratchFolder.h"
#include "SimFixture.h"

namespace {

namespace fs = std::filesystem;

// An 8-byte mark and four 32-bit words: 8 + 4 * 4 = 24.
constexpr uint32_t kHeaderBytes = 24;
// A 32-bit frame number and 24 bytes for the bars, 3 for each of 8.
constexpr uint32_t kFrameBytes = 28;

// Gives the play a callback to deliver its frames to when a test cares only about the recording.
void IgnoreFrame(int, void*, void*) {}

// Reads a 32-bit little-endian word: the bytes 40 00 00 00 (hexadecimal) give 64. The cast to
// unsigned char keeps a byte of 0x80 or more from being sign-extended over the higher bytes. At
// least four bytes must follow `at`.
uint32_t WordAt(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

class SimRecordTest : public SimEngineTest {
 protected:
  void SetUp() override {
    SimEngineTest::SetUp();
    m_play = StartPlay("sim://pattern?fps=120&w=64&h=48");
    ASSERT_GE(m_play, 0);
  }

  std::string PathOf(const std::string& name) const { return m_scratch.path() + "/" + name; }
  static std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  // The order of a directory listing is unspecified, so compare the result directly only when one
  // name is expected.
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_scratch.path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  // Waits (bounded) until the play has delivered `count` more frames.
  void AwaitFrames(unsigned int count) const {
    const unsigned int target = Info(m_play).frames + count;
    // At most 2000 rounds of 5 ms, so about 10 seconds. The assertion afterwards ends only this
    // helper; the calling test goes on and is marked as failed.
    for (int round = 0; round < 2000 && Info(m_play).frames < target; ++round) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_GE(Info(m_play).frames, target);
  }

  ScratchFolder m_scratch;
  int m_play = -1;
};

TEST_F(SimRecordTest, ARecordingHoldsAHeaderAndOneRecordPerFrameInOrder) {
  ASSERT_EQ(MX_StartSave(m_play, PathOf("door.mp4").c_str(), 2), 0);
  // The header is written at the start, so the size is 24 bytes before any frame has been
  // recorded.
  EXPECT_EQ(MX_GetRecordFileSize(m_play), kHeaderBytes);
  ASSERT_EQ(MX_RigisterDrawFun(m_play, &IgnoreFrame, nullptr), 0);
  AwaitFrames(3);
  ASSERT_EQ(MX_StopSave(m_play), 0);
  EXPECT_EQ(MX_GetRecordFileSize(m_play), 0u);

  const std::string file = ReadFile(PathOf("door.mp4"));
  ASSERT_GE(file.size(), kHeaderBytes + 3 * kFrameBytes);
  EXPECT_EQ(file.substr(0, 8), "LBSIMREC");
  EXPECT_EQ(WordAt(file, 8), 1u);
  EXPECT_EQ(WordAt(file, 12), 64u);
  EXPECT_EQ(WordAt(file, 16), 48u);
  // The last header word repeats the third argument of MX_StartSave.
  EXPECT_EQ(WordAt(file, 20), 2u);
  // No partial record at the end. The loop below depends on this, as it reads a word at the start
  // of each step of 28 bytes.
  ASSERT_EQ((file.size() - kHeaderBytes) % kFrameBytes, 0u);
  // The numbering need not begin at 0; what counts is that it rises by one from record to record.
  const uint32_t first = WordAt(file, kHeaderBytes);
  for (size_t at = kHeaderBytes, n = 0; at < file.size(); at += kFrameBytes, ++n) {
    EXPECT_EQ(WordAt(file, at), first + n);
  }
  // Skips the frame number. Moving the bars one to the left shifts these 24 bytes by 3, so the
  // last 21 bytes of the first record equal the first 21 of the second.
  const std::string firstBars = file.substr(kHeaderBytes + 4, kFrameBytes - 4);
  const std::string secondBars = file.substr(kHeaderBytes + kFrameBytes + 4, kFrameBytes - 4);
  EXPECT_EQ(firstBars.substr(3), secondBars.substr(0, firstBars.size() - 3)) << "the bars move one to the left";
}

TEST_F(SimRecordTest, ARecordingNeverReplacesAFile) {
  std::ofstream(PathOf("door.mp4")) << "earlier";
  EXPECT_EQ(MX_StartSave(m_play, PathOf("door.mp4").c_str(), 2), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_FILE_ERROR);
  EXPECT_EQ(Info(m_play).recording, 0);
  EXPECT_EQ(ReadFile(PathOf("door.mp4")), "earlier");

  ASSERT_EQ(MX_StartSave(m_play, PathOf("gate.mp4").c_str(), 2), 0);
  // Switching follows the same rule as starting: an existing target is refused and the running
  // recording continues in its old file.
  EXPECT_EQ(MX_SwitchFile(m_play, PathOf("door.mp4").c_str()), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_FILE_ERROR);
  EXPECT_EQ(std::string(Info(m_play).recordPath), PathOf("gate.mp4")) << "the recording stays in its file";
  EXPECT_EQ(ReadFile(PathOf("door.mp4")), "earlier");
}

TEST_F(SimRecordTest, AChosenSizeIsReportedUntilTheRecordingSwitches) {
  EXPECT_EQ(MXSim_SetRecordFileSize(m_play, 5), -1) << "only a recording play";
  ASSERT_EQ(MX_StartSave(m_play, PathOf("door.mp4").c_str(), 2), 0);
  // Larger than a signed 32-bit number can hold, so the size has to pass through as unsigned.
  ASSERT_EQ(MXSim_SetRecordFileSize(m_play, 0xF0000000u), 0);
  EXPECT_EQ(MX_GetRecordFileSize(m_play), 0xF0000000u);
  ASSERT_EQ(MX_SwitchFile(m_play, PathOf("door_2.mp4").c_str()), 0);
  // The chosen size is dropped with the switch, and the new file reports its own, which is just
  // the header.
  EXPECT_EQ(MX_GetRecordFileSize(m_play), kHeaderBytes);
  EXPECT_EQ(ReadFile(PathOf("door_2.mp4")).substr(0, 8), "LBSIMREC");
  EXPECT_EQ(MXSim_SetRecordFileSize(-5, 1), -1);
}

TEST_F(SimRecordTest, APictureIsANewFileOrNothing) {
  ASSERT_EQ(MX_JPEGCapture(m_play, PathOf("snap.jpg").c_str()), 0);
  const std::string jpeg = ReadFile(PathOf("snap.jpg"));
  ASSERT_GE(jpeg.size(), 4u);
  // A JPEG file begins with the marker FF D8 and ends with FF D9, so both ends show that the
  // picture is complete.
  EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
  EXPECT_EQ(jpeg.substr(jpeg.size() - 2), "\xFF\xD9");

  // The name is already taken by the JPEG, so the capture fails and must leave that file as it
  // was.
  EXPECT_EQ(MX_BMPCapture(m_play, PathOf("snap.jpg").c_str()), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_FILE_ERROR);
  EXPECT_EQ(ReadFile(PathOf("snap.jpg")), jpeg);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"snap.jpg"}) << "no temporary file is left";

  // A missing folder is a file error, while the empty path below is refused as a bad argument.
  EXPECT_EQ(MX_BMPCapture(m_play, PathOf("missing/snap.bmp").c_str()), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_FILE_ERROR);
  EXPECT_EQ(MX_JPEGCapture(m_play, ""), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_BAD_ARGUMENT);
  // The fixture starts a single play, so the next handle belongs to none.
  EXPECT_EQ(MX_JPEGCapture(m_play + 1, PathOf("other.jpg").c_str()), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_UNKNOWN_HANDLE);
}

}  // namespace
