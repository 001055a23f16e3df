/*
 * Runs the settings class against a scratch home folder, first through texts passed to
 * SetLocalConfig and then through a file already on disk. The first test follows the numeric
 * settings across a series of calls on one object, where refused or missing values leave the
 * earlier ones in place. The second loads a file with more keys than this edition has, saves it
 * again, and checks which keys are left in the file and in the returned text.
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

// The generic edition's settings file: the first 15 keys of the camera edition's, stream types 0 to
// 2, and an IVS mode of 1 unless the file says 0.

namespace {

// Has elements outside the fifteen keys, such as SecretKey and ShowWizard, and lacks some of the
// fifteen, such as RecordPath.
const char kCameraFile[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><LocalConfigInfo><ProtocolType>2</ProtocolType>"
    "<StreamType>1</StreamType><PackgeSize>1</PackgeSize><PlayWndType>0</PlayWndType>"
    "<BuffNumberType>2</BuffNumberType><IVSMode>0</IVSMode><OSDPosInfo>1</OSDPosInfo>"
    "<ShowWizard>0</ShowWizard><SecretKey>abc</SecretKey><ShowFireBox>5</ShowFireBox>"
    "<ShowTemPoint>1</ShowTemPoint></LocalConfigInfo>";

std::string Settings(const std::string& elements) { return "<LocalConfigInfo>" + elements + "</LocalConfigInfo>"; }

}  // namespace

TEST(GenericSettings, NumbersFollowTheEditionsRules) {
  ScratchHome home;
  CLocalConfig config;
  EXPECT_EQ(config.GetIVSMode(), 1) << "the default";
  ASSERT_EQ(config.SetLocalConfig(Settings("<StreamType>2</StreamType><ProtocolType>3</ProtocolType>").c_str()), 0);
  EXPECT_EQ(config.GetIVSMode(), 1) << "a missing element keeps the mode";

  struct Case {
    const char* elements;
    int streamType;
    int protocolType;
    int ivsMode;
  };
  // The rows share one config, so the values carry over: the types stay 2 and 3 until the last row
  // sets 0 and 4. An out-of-range type is ignored, yet the call still returns 0. For the IVS mode
  // 0 is kept, while 7 and -1 both become 1.
  const Case cases[] = {
      {"<IVSMode>0</IVSMode>", 2, 3, 0},
      {"<IVSMode>7</IVSMode>", 2, 3, 1},
      {"<IVSMode>-1</IVSMode>", 2, 3, 1},
      {"<StreamType>3</StreamType>", 2, 3, 1},
      {"<ProtocolType>-1</ProtocolType>", 2, 3, 1},
      {"<StreamType>0</StreamType><ProtocolType>4</ProtocolType>", 0, 4, 1},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(config.SetLocalConfig(Settings(c.elements).c_str()), 0) << c.elements;
    EXPECT_EQ(config.GetStreamType(), c.streamType) << c.elements;
    EXPECT_EQ(config.GetProtocolType(), c.protocolType) << c.elements;
    EXPECT_EQ(config.GetIVSMode(), c.ivsMode) << c.elements;
  }
}

TEST(GenericSettings, ACameraWrittenFileLoadsAndIsRewrittenWithTheFifteenKeys) {
  ScratchHome home;
  // The file must exist before the config is made, because the values are read below without any
  // call to SetLocalConfig.
  std::filesystem::create_directories(std::filesystem::path(home.settingsFile()).parent_path());
  std::ofstream(home.settingsFile(), std::ios::binary) << kCameraFile;

  CLocalConfig config;
  EXPECT_EQ(config.GetProtocolType(), 2);
  EXPECT_EQ(config.GetIVSMode(), 0);

  SetPluginLastError(0);
  // Setting the text also writes the file, which is what drops the foreign keys from it.
  ASSERT_EQ(config.SetLocalConfig(kCameraFile), 0);
  const std::vector<std::string> expected = {"ProtocolType",    "StreamType",   "PackgeSize",       "PlayWndType",
                                             "BuffNumberType",  "RecordPath",   "CapturePath",      "PlaybackFilePath",
                                             "PlaybackPicPath", "DownloadPath", "SnapScenePicPath", "SnapViewPicPath",
                                             "IVSMode",         "RealPlayAll",  "CaptureFileFormat"};
  ASSERT_EQ(expected.size(), 15u);
  EXPECT_EQ(ChildNames(ReadFile(home.settingsFile())), expected);
  EXPECT_EQ(ChildNames(config.GetLocalConfig()), expected) << "the reloaded file";
  // The value of SecretKey, which is not among the fifteen, must not reach the file.
  EXPECT_EQ(ReadFile(home.settingsFile()).find("abc"), std::string::npos);
}
