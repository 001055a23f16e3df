/*
 * Records and captures pictures from a playing view and checks the files on disk together with the
 * return value, the last-error code and the engine calls. The fixture replaces the sources of
 * date, free space and time, so the folder name is fixed, a full disk is one assignment away and
 * the record timer moves only when a test ticks it. On a tick the view looks at the free space,
 * then at the size of the current file, and goes on to a numbered part when the limit is passed.
 * The play must be running before a recording or a picture can start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DatedPath.h"
#include "JpegReader.h"
#include "LocalConfig.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PlayViewPlayCall.h"
#include "PluginError.h"
#include "RunLoop.h"
#include "base/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr unsigned kEarlierCode = 4242;
constexpr unsigned kEngineError = 4711;
// The least free space for a recording, at its start and again on the timer's ticks; exactly this
// much is enough.
constexpr uint64_t kOneGiB = 1073741824;
// The least free space for a single picture; exactly this much is enough.
constexpr uint64_t kSixteenMiB = 16777216;
// PackgeSize 0.
constexpr unsigned kPartLimit = 268435456;
// Width and height repeat the w and h in kStream, so they have to change together with it.
constexpr unsigned kPictureWidth = 320;
constexpr unsigned kPictureHeight = 240;
constexpr const char* kStream = "sim://pattern?w=320&h=240";

// The fixed date behind the folder name 2016-03-07 in Dated().
LocalDate SeventhOfMarch2016() { return {2016, 3, 7}; }

// Kept outside the function so that a test can change the free space while a recording runs.
uint64_t g_freeBytes = 0;
uint64_t FreeBytes(const char* /*path*/) { return g_freeBytes; }

CMediaLinkDso& Engine() { return *CPluginManager::GetInstance()->GetMediaLinkDso(); }

// A file that cannot be opened reads as empty, so a test that needs content has to check for it.
std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads count bytes with the lowest first, starting from the highest so that each step shifts the
// value up by eight bits: 40 01 in hex gives 1 * 256 + 64 = 320. The caller makes sure that at +
// count lies within the bytes.
uint32_t LittleAt(const std::vector<unsigned char>& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) {
    value = value << 8 | bytes[at + static_cast<size_t>(i)];
  }
  return value;
}

// A view whose play the test starts on the engine as the play operation would.
class PlayingView : public PlayView {
 public:
  PlayingView() : PlayView(0, *CPluginProperty().GetColorProperty()) {}
  // Sets the handle and the stream type directly. The type decides the folders: 0 writes to the
  // record and capture folders, 1 to the two playback ones.
  int StartPlay(unsigned type) {
    playID = PlayViewEnginePlay(kStream, "", 0, curPlayLayer(), "", "", nullptr, 0);
    streamType = type;
    return playID;
  }
  // May be called again after the play has ended: the handle is set to -1, so the engine is
  // stopped once. TearDown relies on this after tests that end the play themselves.
  void EndPlay() {
    if (playID >= 0) {
      Engine().Stop(playID);
      playID = -1;
    }
  }
};

// One playing view against the stand-in engine, its folders in a scratch folder, a fixed date,
// plenty of free space, a virtual clock and a last-error code set before each case.
class PlayViewRecordTest : public ::testing::Test {
 protected:
  // The settings are saved before UseFolders overwrites them, and the clock is virtual before any
  // record timer can start. The error code is set last, so nothing the start of the play leaves
  // behind can reach the test.
  void SetUp() override {
    ASSERT_TRUE(m_engine.started());
    m_savedSettings = Settings().GetLocalConfig();
    UseFolders(m_scratch.path());
    m_savedDate = SetLocalDateSource(SeventhOfMarch2016);
    m_savedSpace = SetFreeSpaceSource(FreeBytes);
    g_freeBytes = uint64_t{1} << 40;
    appkit::RunLoop::main().setClockMode(appkit::ClockMode::Virtual);
    ASSERT_GE(m_view->StartPlay(0), 0);
    SetPluginLastError(kEarlierCode);
  }
  // The recording is stopped while its play still has a handle, then the play ends. The date,
  // space, clock and settings outlive the fixture and are put back for later tests.
  void TearDown() override {
    m_view->stopSave();
    m_view->EndPlay();
    appkit::RunLoop::main().setClockMode(appkit::ClockMode::Real);
    SetLocalDateSource(m_savedDate);
    SetFreeSpaceSource(m_savedSpace);
    Settings().SetLocalConfig(m_savedSettings.c_str());
  }

  static CLocalConfig& Settings() { return *CPluginManager::GetInstance()->GetLocalConfig(); }
  // The four folders of recordings and pictures under `base`, and the smallest part size.
  static void UseFolders(const std::string& base) {
    const std::string xml = "<LocalConfigInfo><PackgeSize>0</PackgeSize><RecordPath>" + base +
                            "/record</RecordPath><CapturePath>" + base + "/capture</CapturePath><PlaybackFilePath>" +
                            base + "/playback</PlaybackFilePath><PlaybackPicPath>" + base +
                            "/playbackpic</PlaybackPicPath></LocalConfigInfo>";
    ASSERT_EQ(Settings().SetLocalConfig(xml.c_str()), 0);
  }
  std::string Dated(const std::string& folder) const { return m_scratch.path() + "/" + folder + "/2016-03-07"; }
  std::string RecordFile(const std::string& name) const { return Dated("record") + "/" + name; }
  std::vector<std::string> FilesIn(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // The order of a directory listing is unspecified, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
  }
  // One tick of the record timer.
  static void Tick() { appkit::RunLoop::main().runFor(1.0); }
  int Play() const { return m_view->GetPlayID(); }

  // Members are destroyed in reverse order: the view goes before the engine session, and the
  // scratch folder goes last, after everything that writes into it.
  ScratchFolder m_scratch;
  PageCallRecorder m_page;
  EngineSession m_engine;
  appkit::Ref<PlayingView> m_view = appkit::makeRef<PlayingView>();
  std::string m_savedSettings;
  LocalDateSource m_savedDate = nullptr;
  FreeSpaceSource m_savedSpace = nullptr;
};

TEST_F(PlayViewRecordTest, RecordingGoesIntoTheDatedFolderAndRunsUntilStopped) {
  ASSERT_EQ(m_view->startSaveWithFileName("door"), 0);
  EXPECT_TRUE(m_view->isRecording());
  EXPECT_EQ(m_view->recordPartNumber(), 1u);
  // The file has to exist as soon as the recording starts, beginning with the simulated engine's
  // own mark.
  const std::vector<unsigned char> header = ReadBytes(RecordFile("door.mp4"));
  ASSERT_GE(header.size(), 8u);
  EXPECT_EQ(std::string(header.begin(), header.begin() + 8), "LBSIMREC");
  EXPECT_EQ(EngineSession::CallsOf("MX_StartSave").back(),
            "MX_StartSave(" + std::to_string(Play()) + ", \"" + RecordFile("door.mp4") + "\", 2)");

  EXPECT_EQ(m_view->startSaveWithFileName("other"), -1) << "a second start keeps the first recording";
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_WRONG_STATE);
  EXPECT_FALSE(fs::exists(RecordFile("other.mp4")));

  Tick();
  EXPECT_EQ(EngineSession::CallsOf("MX_GetRecordFileSize").size(), 1u) << "the timer watches the size";
  SetPluginLastError(kEarlierCode);
  EXPECT_EQ(m_view->stopSave(), 0);
  EXPECT_FALSE(m_view->isRecording());
  EXPECT_EQ(m_view->recordPartNumber(), 0u);
  // The count stays at 1 after one more second, so the timer ended with the recording.
  Tick();
  EXPECT_EQ(EngineSession::CallsOf("MX_GetRecordFileSize").size(), 1u) << "and stops with the recording";
  // What a stop without a recording returns depends on the edition, so the constant is compared.
  // The error code must stay untouched.
  EXPECT_EQ(m_view->stopSave(), EditionConfig::kStopSaveWhenNotRecording);
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
  EXPECT_EQ(FilesIn(Dated("record")), std::vector<std::string>{"door.mp4"});
}

TEST_F(PlayViewRecordTest, NothingStartsWithoutAPlayOrWithANameThatIsNotPlain) {
  // The name becomes one file name inside the dated folder, so null, the empty name, the two dot
  // names and names with a slash are refused. This happens before any folder is made.
  for (const char* name : {static_cast<const char*>(nullptr), "", ".", "..", "a/b", "/door"}) {
    SCOPED_TRACE(name == nullptr ? "null" : name);
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_view->startSaveWithFileName(name), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
    EXPECT_EQ(m_view->capturePictureWithFileName(name), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  }
  EXPECT_FALSE(m_view->isRecording());
  EXPECT_FALSE(fs::exists(Dated("record")));
  EXPECT_FALSE(fs::exists(Dated("capture")));

  // With a plain name but no play the refusal has another code, the one for a wrong state.
  m_view->EndPlay();
  EXPECT_EQ(m_view->startSaveWithFileName("door"), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_WRONG_STATE);
  EXPECT_EQ(m_view->capturePictureWithFileName("snap"), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_WRONG_STATE);
}

TEST_F(PlayViewRecordTest, TooLittleFreeSpaceRefusesAfterTheFolderIsMade) {
  const struct {
    const char* what;
    uint64_t freeBytes;
    int result;
  } cases[] = {
      {"recording one byte short", kOneGiB - 1, -2},
      {"recording at the threshold", kOneGiB, 0},
      {"picture one byte short", kSixteenMiB - 1, -2},
      {"picture at the threshold", kSixteenMiB, 0},
  };
  // The recording started by the second case is still running during the picture cases. Their free
  // space is below the recording limit, but no tick runs, so the recording is not ended.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_freeBytes = c.freeBytes;
    SetPluginLastError(kEarlierCode);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    const bool recording = std::string(c.what).rfind("recording", 0) == 0;
    const int result = recording ? m_view->startSaveWithFileName("door") : m_view->capturePictureWithFileName("snap");
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(GetPluginLastError(), c.result == 0 ? kEarlierCode : PLUGIN_ERROR_NO_SPACE);
    // The folder is there even after a refusal, because it is made before the free space is
    // checked.
    EXPECT_TRUE(fs::is_directory(Dated(recording ? "record" : "capture")));
    EXPECT_EQ(fs::exists(recording ? RecordFile("door.mp4") : Dated("capture") + "/snap.jpg"), c.result == 0);
  }
}

TEST_F(PlayViewRecordTest, AFolderThatCannotBeMadeRefusesWithMinusThree) {
  // A plain file stands where the base folder should be, so no folder can be created below it.
  // Both calls must give up before they reach the engine.
  const std::string blocker = m_scratch.path() + "/plain-file";
  std::ofstream(blocker) << "x";
  UseFolders(blocker);
  EXPECT_EQ(m_view->startSaveWithFileName("door"), -3);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_FOLDER);
  EXPECT_FALSE(m_view->isRecording());
  SetPluginLastError(kEarlierCode);
  EXPECT_EQ(m_view->capturePictureWithFileName("snap"), -3);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_FOLDER);
  EXPECT_TRUE(EngineSession::CallsOf("MX_StartSave").empty());
  EXPECT_TRUE(EngineSession::CallsOf("MX_JPEGCapture").empty());
}

TEST_F(PlayViewRecordTest, APlaybackViewUsesThePlaybackFolders) {
  // The live play from SetUp is ended first, then a new one starts with stream type 1.
  m_view->EndPlay();
  ASSERT_GE(m_view->StartPlay(1), 0);
  ASSERT_EQ(m_view->startSaveWithFileName("door"), 0);
  ASSERT_EQ(m_view->capturePictureWithFileName("snap"), 0);
  EXPECT_TRUE(fs::exists(Dated("playback") + "/door.mp4"));
  EXPECT_TRUE(fs::exists(Dated("playbackpic") + "/snap.jpg"));
  EXPECT_FALSE(fs::exists(Dated("record")));
  EXPECT_FALSE(fs::exists(Dated("capture")));
}

TEST_F(PlayViewRecordTest, ARefusedStartLeavesNoRecordingAndNoTimer) {
  // The forced result is 1, so a positive number from the engine counts as a refusal too, not just
  // a negative one.
  ASSERT_EQ(MXSim_SetNextResult("MX_StartSave", 1, kEngineError), 0);
  EXPECT_EQ(m_view->startSaveWithFileName("door"), -1);
  EXPECT_EQ(GetPluginLastError(), kEngineError);
  EXPECT_FALSE(m_view->isRecording());
  // A timer left running would ask for the file size on this tick.
  Tick();
  EXPECT_TRUE(EngineSession::CallsOf("MX_GetRecordFileSize").empty());
}

TEST_F(PlayViewRecordTest, APartBeyondTheLimitContinuesInNumberedParts) {
  ASSERT_EQ(m_view->startSaveWithFileName("door"), 0);
  // Exactly 268435456 bytes is still within the limit; one byte more starts the next part.
  ASSERT_EQ(MXSim_SetRecordFileSize(Play(), kPartLimit), 0);
  Tick();
  EXPECT_EQ(m_view->recordPartNumber(), 1u) << "a part exactly at the limit goes on";

  ASSERT_EQ(MXSim_SetRecordFileSize(Play(), kPartLimit + 1), 0);
  Tick();
  EXPECT_EQ(m_view->recordPartNumber(), 2u);
  // The first part is recorded as door.mp4 and gets its number only at the first switch, when it
  // becomes door_1.mp4.
  EXPECT_EQ(FilesIn(Dated("record")), (std::vector<std::string>{"door_1.mp4", "door_2.mp4"}));

  ASSERT_EQ(MXSim_SetRecordFileSize(Play(), kPartLimit + 1), 0);
  // The forced refusal holds for one call. The size stays above the limit, so the next tick tries
  // again and succeeds.
  ASSERT_EQ(MXSim_SetNextResult("MX_SwitchFile", 1, kEngineError), 0);
  Tick();
  EXPECT_EQ(m_view->recordPartNumber(), 2u) << "a refused switch stays in the current part";
  Tick();
  EXPECT_EQ(m_view->recordPartNumber(), 3u) << "and is tried again at the next tick";

  ASSERT_EQ(m_view->stopSave(), 0);
  EXPECT_EQ(FilesIn(Dated("record")), (std::vector<std::string>{"door_1.mp4", "door_2.mp4", "door_3.mp4"}));
}

// A file of an earlier recording of the same name is never replaced: the first part keeps its
// name when its numbered name is taken, and a new part skips the numbers taken.
TEST_F(PlayViewRecordTest, AnEarlierFileOfTheNameIsNeverReplaced) {
  // With door_1.mp4 taken, the first part stays door.mp4 and the next one is number 2. With
  // door_2.mp4 taken, the first part becomes door_1.mp4 and the next one skips to number 3.
  const struct {
    const char* earlier;
    unsigned partAfterTheSwitch;
    std::vector<std::string> files;
  } cases[] = {
      {"door_1.mp4", 2, {"door.mp4", "door_1.mp4", "door_2.mp4"}},
      {"door_2.mp4", 3, {"door_1.mp4", "door_2.mp4", "door_3.mp4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.earlier);
    // Removes the files of the case before, so that one earlier file is the only name taken.
    fs::remove_all(Dated("record"));
    fs::create_directories(Dated("record"));
    std::ofstream(RecordFile(c.earlier)) << "an earlier recording";
    ASSERT_EQ(m_view->startSaveWithFileName("door"), 0);
    ASSERT_EQ(MXSim_SetRecordFileSize(Play(), kPartLimit + 1), 0);
    Tick();
    EXPECT_EQ(m_view->recordPartNumber(), c.partAfterTheSwitch);
    ASSERT_EQ(m_view->stopSave(), 0);
    EXPECT_EQ(FilesIn(Dated("record")), c.files);
    // The list of names alone would not show an overwritten file, so the content is compared too.
    const std::vector<unsigned char> kept = ReadBytes(RecordFile(c.earlier));
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "an earlier recording");
  }
}

// The first part's file is missing at the switch (the rename fails), then appears: it is renamed on
// a later tick or, at the latest, when the recording stops.
TEST_F(PlayViewRecordTest, AFailedFirstPartRenameIsTriedAgain) {
  for (const bool atStop : {false, true}) {
    SCOPED_TRACE(atStop ? "at the stop" : "on a later tick");
    // The two rounds use different names, because door_1.mp4 from the first round would otherwise
    // block the rename in the second.
    ASSERT_EQ(m_view->startSaveWithFileName(atStop ? "gate" : "door"), 0);
    const std::string first = RecordFile(atStop ? "gate.mp4" : "door.mp4");
    ASSERT_TRUE(fs::remove(first));
    ASSERT_EQ(MXSim_SetRecordFileSize(Play(), kPartLimit + 1), 0);
    Tick();
    // The switch to part 2 goes through although the first part could not be renamed.
    ASSERT_EQ(m_view->recordPartNumber(), 2u);
    std::ofstream(first) << "the first part";
    // In the other round no tick comes between the file's return and the stop, so stopSave itself
    // has to do the rename.
    if (!atStop) {
      Tick();
    }
    ASSERT_EQ(m_view->stopSave(), 0);
    const std::string renamed = RecordFile(atStop ? "gate_1.mp4" : "door_1.mp4");
    const std::vector<unsigned char> moved = ReadBytes(renamed);
    EXPECT_EQ(std::string(moved.begin(), moved.end()), "the first part");
    EXPECT_FALSE(fs::exists(first));
  }
}

TEST_F(PlayViewRecordTest, ARefusedSwitchKeepsThePartAndItsName) {
  ASSERT_EQ(m_view->startSaveWithFileName("door"), 0);
  ASSERT_EQ(MXSim_SetRecordFileSize(Play(), kPartLimit + 1), 0);
  // Here the very first switch is refused, so the recording goes on in part 1 and the engine's
  // code is passed on.
  ASSERT_EQ(MXSim_SetNextResult("MX_SwitchFile", -1, kEngineError), 0);
  Tick();
  EXPECT_EQ(m_view->recordPartNumber(), 1u);
  EXPECT_EQ(GetPluginLastError(), kEngineError);
  ASSERT_EQ(m_view->stopSave(), 0);
  EXPECT_EQ(FilesIn(Dated("record")), std::vector<std::string>{"door.mp4"}) << "no rename without a switch";
}

// The engine's failure is reported to the caller, but the view still clears its recording state
// and part number; otherwise the next start would be refused as a second one.
TEST_F(PlayViewRecordTest, AFailedEngineStopStillEndsTheRecording) {
  ASSERT_EQ(m_view->startSaveWithFileName("door"), 0);
  ASSERT_EQ(MXSim_SetNextResult("MX_StopSave", -1, kEngineError), 0);
  EXPECT_EQ(m_view->stopSave(), -1);
  EXPECT_EQ(GetPluginLastError(), kEngineError);
  EXPECT_FALSE(m_view->isRecording());
  EXPECT_EQ(m_view->recordPartNumber(), 0u);
}

// Without a size the view cannot tell whether the limit is passed, so it leaves the part alone and
// keeps recording until a later tick.
TEST_F(PlayViewRecordTest, AnUnreadableSizeDoesNothingThatRound) {
  ASSERT_EQ(m_view->startSaveWithFileName("door"), 0);
  ASSERT_EQ(MXSim_SetNextResult("MX_GetRecordFileSize", -1, kEngineError), 0);
  Tick();
  EXPECT_TRUE(EngineSession::CallsOf("MX_SwitchFile").empty());
  EXPECT_EQ(m_view->recordPartNumber(), 1u);
  EXPECT_TRUE(m_view->isRecording());
}

TEST_F(PlayViewRecordTest, ANearlyFullDiskEndsTheRecording) {
  ASSERT_EQ(m_view->startSaveWithFileName("door"), 0);
  // One byte below the limit that applied at the start. The space is checked before the size, so
  // the recording ends without a size request, and the file written so far is kept.
  g_freeBytes = kOneGiB - 1;
  Tick();
  EXPECT_FALSE(m_view->isRecording());
  EXPECT_EQ(EngineSession::CallsOf("MX_StopSave").size(), 1u);
  EXPECT_TRUE(EngineSession::CallsOf("MX_GetRecordFileSize").empty());
  EXPECT_TRUE(fs::exists(RecordFile("door.mp4")));
}

TEST_F(PlayViewRecordTest, AJpegPictureDecodesToThePictureSize) {
  ASSERT_EQ(m_view->capturePictureWithFileName("snap"), 0);
  const std::vector<unsigned char> jpeg = ReadBytes(Dated("capture") + "/snap.jpg");
  ASSERT_FALSE(jpeg.empty());
  JpegReader reader(jpeg);
  ASSERT_TRUE(reader.headerRead());
  jpeg_decompress_struct& info = reader.info();
  jpeg_start_decompress(&info);
  EXPECT_EQ(info.output_width, kPictureWidth);
  EXPECT_EQ(info.output_height, kPictureHeight);
  EXPECT_EQ(info.output_components, 3);
  std::vector<unsigned char> row(static_cast<size_t>(info.output_width) * 3);
  // Each read moves output_scanline on by the rows delivered. libjpeg requires all rows to be read
  // before jpeg_finish_decompress, so the loop runs to the full height.
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
  }
  jpeg_finish_decompress(&info);
  // libjpeg reports damaged data as warnings and carries on, so a decode that reaches the end is
  // not proof enough.
  EXPECT_EQ(reader.errors().num_warnings, 0);

  EXPECT_EQ(m_view->capturePictureWithFileName("snap"), -1) << "a second picture never replaces the first";
  // The refusal comes from the engine, which will not write over an existing file; the bytes on
  // disk must still be those of the first picture.
  EXPECT_EQ(GetPluginLastError(), MX_SIM_FILE_ERROR);
  EXPECT_EQ(ReadBytes(Dated("capture") + "/snap.jpg"), jpeg);
}

TEST_F(PlayViewRecordTest, ANameWithBmpIsABitmapOfThatName) {
  // The second name shows that .bmp counts anywhere in the name, not just at its end, and that no
  // .jpg is added.
  for (const char* name : {"snap.bmp", "snap.bmp.old"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(m_view->capturePictureWithFileName(name), 0);
    const std::vector<unsigned char> bmp = ReadBytes(Dated("capture") + "/" + name);
    // Bitmap rows are padded to a multiple of four bytes. A row of 320 pixels takes 960 bytes and
    // needs no padding, so the file has 54 + 960 * 240 = 230454 bytes.
    const uint32_t stride = (kPictureWidth * 3 + 3) / 4 * 4;
    ASSERT_EQ(bmp.size(), 54u + stride * kPictureHeight);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    // The header fields in order: file size, start of the pixels, size of the info header, width,
    // height, planes, bits per pixel and compression, where 0 means none. The pixels start at 54
    // because the file header takes 14 bytes and the info header 40.
    EXPECT_EQ(LittleAt(bmp, 2, 4), bmp.size());
    EXPECT_EQ(LittleAt(bmp, 10, 4), 54u);
    EXPECT_EQ(LittleAt(bmp, 14, 4), 40u);
    EXPECT_EQ(LittleAt(bmp, 18, 4), kPictureWidth);
    EXPECT_EQ(LittleAt(bmp, 22, 4), kPictureHeight);
    EXPECT_EQ(LittleAt(bmp, 26, 2), 1u);
    EXPECT_EQ(LittleAt(bmp, 28, 2), 24u);
    EXPECT_EQ(LittleAt(bmp, 30, 4), 0u);
  }
  EXPECT_EQ(FilesIn(Dated("capture")), (std::vector<std::string>{"snap.bmp", "snap.bmp.old"}));
}

}  // namespace
