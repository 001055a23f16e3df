/*
 * Loads a settings file written with the camera's keys, saves the same text through the
 * configuration object, and compares the key names and their order on disk and in the object's own
 * text. The file has to be in the scratch home before the object is built, because its values are
 * read right after construction.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LocalConfig.h"
#include "PluginError.h"
#include "ScratchFolder.h"
#include "SettingsFileText.h"

// The recorder edition's settings file: the camera edition's keys without the four temperature keys.

namespace {

// Seven of these keys belong to the recorder too; the last four are the temperature keys it drops.
// The 5 is there to test a flag out of range.
const char kCameraFile[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><LocalConfigInfo><ProtocolType>2</ProtocolType>"
    "<StreamType>1</StreamType><PackgeSize>1</PackgeSize><PlayWndType>0</PlayWndType>"
    "<BuffNumberType>2</BuffNumberType><IVSMode>1</IVSMode><ShowFireBox>5</ShowFireBox>"
    "<ShowTemPoint>1</ShowTemPoint><ShowTemLine>1</ShowTemLine><ShowTemBox>1</ShowTemBox>"
    "<CaptureTemp>1</CaptureTemp></LocalConfigInfo>";

}  // namespace

TEST(RecorderSettings, ACameraWrittenFileLoadsAndIsRewrittenWithTheRecordersKeys) {
  ScratchHome home;
  std::filesystem::create_directories(std::filesystem::path(home.settingsFile()).parent_path());
  // The unnamed stream closes at the end of this statement, so the text is on disk before it is
  // loaded.
  std::ofstream(home.settingsFile(), std::ios::binary) << kCameraFile;

  CLocalConfig config;
  EXPECT_EQ(config.GetProtocolType(), 2);
  EXPECT_EQ(config.GetIVSMode(), 1);
  EXPECT_EQ(config.GetFireOSD()[0], 1) << "a fire flag other than 0 or 1 gives 1";

  SetPluginLastError(0);
  ASSERT_EQ(config.SetLocalConfig(kCameraFile), 0);
  // Saving adds the 16 names that the camera text lacks.
  const std::vector<std::string> expected = {
      "ProtocolType",     "StreamType",      "PackgeSize",        "PlayWndType",     "BuffNumberType",
      "RecordPath",       "CapturePath",     "PlaybackFilePath",  "PlaybackPicPath", "DownloadPath",
      "SnapScenePicPath", "SnapViewPicPath", "IVSMode",           "RealPlayAll",     "CaptureFileFormat",
      "OSDPosInfo",       "OSDPicInfo",      "ShowWizard",        "SecretKey",       "ShowFireBox",
      "ShowFireDistance", "ShowFireMaxTemp", "ShowFireMaxTempPos"};
  ASSERT_EQ(expected.size(), 23u);
  EXPECT_EQ(ChildNames(ReadFile(home.settingsFile())), expected);
  EXPECT_EQ(ChildNames(config.GetLocalConfig()), expected) << "the reloaded file";
}
