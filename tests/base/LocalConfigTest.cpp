/*
 * Exercises CLocalConfig through its public face: a test hands settings text to SetLocalConfig or
 * plants a file by hand, then compares the getters, the text from GetLocalConfig, the file's bytes
 * and the stored plugin error. The fixture supplies a scratch home folder and a cleared error
 * code, so tests do not see one another's settings. Several tests build a second CLocalConfig
 * after the first, which can learn values only from what was stored, not from the first object's
 * memory. The secret key follows a separate path from the other settings: it is returned in the
 * text but is expected in the keychain and not in the file.
 */
#include "LocalConfig.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "PluginError.h"
#include "ScratchFolder.h"
#include "SettingsFileText.h"

namespace {

// Serves as input and as expectation: Settings puts it before generated text, and the defaults
// test requires the produced text to begin with exactly these bytes.
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// The elements are inserted without escaping, so a caller has to pass valid XML itself, as the key
// tests do with "&amp;amp;".
std::string Settings(const std::string& elements) {
  return std::string(kDeclaration) + "<LocalConfigInfo>" + elements + "</LocalConfigInfo>";
}

// The parent folder is created first because an output stream does not create folders. Binary mode
// keeps the bytes as given, and the temporary stream closes at the end of its statement, so the
// content can be read back as soon as this returns.
void WriteFile(const std::string& path, const std::string& content) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class LocalConfigTest : public ::testing::Test {
 protected:
  // The last error outlives a single test, so a code left by an earlier one would break the checks
  // that expect 0.
  void SetUp() override { SetPluginLastError(0); }

  // GoogleTest builds a new fixture object for each test, which gives each test its own scratch
  // home.
  ScratchHome m_home;
};

}  // namespace

TEST_F(LocalConfigTest, WithoutFileTheDefaultsAreWritten) {
  CLocalConfig config;
  EXPECT_EQ(config.GetConfigFilePath(), m_home.settingsFile());
  const std::string file = ReadFile(m_home.settingsFile());
  // These three bytes are the UTF-8 byte order mark. It is present in the file but not in the text
  // from GetLocalConfig, which is why file comparisons in these tests start at offset 3.
  EXPECT_EQ(file.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(file.substr(3), config.GetLocalConfig());
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // check.
  EXPECT_EQ(config.GetLocalConfig().rfind(kDeclaration, 0), 0u);
  EXPECT_TRUE(Holds(config.GetLocalConfig(), "<IVSMode>0</IVSMode>"));
  EXPECT_TRUE(Holds(config.GetLocalConfig(), "<RecordPath>" + m_home.path() + "/Web/RecordFiles</RecordPath>"));
  EXPECT_EQ(config.GetBufNumber(), 6);
  // This is 512 * 1024 * 1024 bytes, the same size that an out-of-range PackgeSize gives in
  // ReadingRules.
  EXPECT_EQ(config.GetSaveFileSize(), 536870912);
  EXPECT_EQ(config.GetPicMode(), 1);
  EXPECT_EQ(config.GetSnapTmpPicPath(), m_home.path() + "/Web");
  EXPECT_EQ(GetPluginLastError(), 0);
}

TEST_F(LocalConfigTest, SettingsTextListsEveryElementInOrder) {
  CLocalConfig config;
  const char* order[] = {
    "ProtocolType",
    "StreamType",
    "PackgeSize",
    "PlayWndType",
    "BuffNumberType",
    "RecordPath",
    "CapturePath",
    "PlaybackFilePath",
    "PlaybackPicPath",
    "DownloadPath",
    "SnapScenePicPath",
    "SnapViewPicPath",
    "IVSMode",
    "RealPlayAll",
    "CaptureFileFormat",
    "OSDPosInfo",
    "OSDPicInfo",
    "ShowWizard",
    "SecretKey",
    "ShowFireBox",
    "ShowFireDistance",
    "ShowFireMaxTemp",
    "ShowFireMaxTempPos",
#if LB_FEATURE_TEMPERATURE_OVERLAY
    "ShowTemPoint",
    "ShowTemLine",
    "ShowTemBox",
    "CaptureTemp"
#endif
  };
  // Each search starts where the previous name was found, so a name that stands too early in the
  // text is not found and fails. The angle brackets make the match exact:
  // "&lt;ShowFireMaxTemp&gt;" does not match the ShowFireMaxTempPos element. An element that is
  // missing from the list above goes unnoticed.
  const std::string& text = config.GetLocalConfig();
  size_t position = 0;
  for (const char* name : order) {
    size_t found = text.find(std::string("<") + name + ">", position);
    // Stops at the first miss, since npos as the next starting position would make all later names
    // fail too.
    ASSERT_NE(found, std::string::npos) << name;
    position = found;
  }
}

TEST_F(LocalConfigTest, ReadingRules) {
  struct Case {
    const char* elements;
    std::function<int(const CLocalConfig&)> value;
    int expected;
  };
  const auto protocol = [](const CLocalConfig& c) { return c.GetProtocolType(); };
  // Out-of-range, non-numeric or overflowing numbers fall back: ProtocolType 7, "abc" and
  // 99999999999 all read as 0. IVSMode tells two cases apart: 7 reads as 0, but an absent or empty
  // element reads as -1. Flags differ in how they treat other numbers: ShowFireBox -1 and
  // CaptureTemp 5 count as 1, while OSDPicInfo 2 counts as 0, although its default is 1.
  const Case cases[] = {
    {"<ProtocolType>4</ProtocolType>", protocol, 4},
    {"<ProtocolType>7</ProtocolType>", protocol, 0},
    {"<ProtocolType>-1</ProtocolType>", protocol, 0},
    {"<ProtocolType>abc</ProtocolType>", protocol, 0},
    {"<ProtocolType>99999999999</ProtocolType>", protocol, 0},
    {"<StreamType>3</StreamType>", [](const CLocalConfig& c) { return c.GetStreamType(); }, 3},
    {"<PlayWndType>4</PlayWndType>", [](const CLocalConfig& c) { return c.GetPlayWndType(); }, 0},
    {"<PackgeSize>0</PackgeSize>", [](const CLocalConfig& c) { return c.GetSaveFileSize(); }, 268435456},
    {"<PackgeSize>2</PackgeSize>", [](const CLocalConfig& c) { return c.GetSaveFileSize(); }, 1073741824},
    {"<PackgeSize>3</PackgeSize>", [](const CLocalConfig& c) { return c.GetSaveFileSize(); }, 536870912},
    {"<BuffNumberType>3</BuffNumberType>", [](const CLocalConfig& c) { return c.GetBufNumber(); }, 15},
    {"<BuffNumberType>0</BuffNumberType>", [](const CLocalConfig& c) { return c.GetBufNumber(); }, 1},
    {"<IVSMode>1</IVSMode>", [](const CLocalConfig& c) { return c.GetIVSMode(); }, 1},
    {"<IVSMode>7</IVSMode>", [](const CLocalConfig& c) { return c.GetIVSMode(); }, 0},
    {"<ProtocolType>1</ProtocolType>", [](const CLocalConfig& c) { return c.GetIVSMode(); }, -1},
    {"<IVSMode></IVSMode>", [](const CLocalConfig& c) { return c.GetIVSMode(); }, -1},
    {"<OSDPicInfo>2</OSDPicInfo>", [](const CLocalConfig& c) { return c.GetPicMode(); }, 0},
    {"<OSDPosInfo>1</OSDPosInfo>", [](const CLocalConfig& c) { return c.GetPosMode(); }, 1},
    {"<CaptureFileFormat>1</CaptureFileFormat>", [](const CLocalConfig& c) { return c.GetCapPicMode(); }, 1},
    {"<ShowFireBox>-1</ShowFireBox>", [](const CLocalConfig& c) { return c.GetFireOSD()[0]; }, 1},
    {"<ShowFireMaxTempPos>0</ShowFireMaxTempPos>", [](const CLocalConfig& c) { return c.GetFireOSD()[3]; }, 0},
#if LB_FEATURE_TEMPERATURE_OVERLAY
    {"<ShowTemBox>1</ShowTemBox>", [](const CLocalConfig& c) { return c.GetTEMOSD()[2]; }, 1},
    {"<CaptureTemp>5</CaptureTemp>", [](const CLocalConfig& c) { return c.GetPridataCapture()[0]; }, 1},
#endif
  };
  for (const Case& c : cases) {
    // SetLocalConfig saves to the file, so without this removal the next object would start from
    // the previous case's values instead of the defaults.
    std::filesystem::remove(m_home.settingsFile());
    CLocalConfig config;
    ASSERT_EQ(config.SetLocalConfig(Settings(c.elements).c_str()), 0) << c.elements;
    EXPECT_EQ(c.value(config), c.expected) << c.elements;
  }
}

TEST_F(LocalConfigTest, FlagTextsWithoutGetterGoBackToThePage) {
  CLocalConfig config;
  // No getter is used for these two flags, so the normalised value is read from the returned text.
  // They follow different rules: ShowWizard turns 2 into 1, RealPlayAll turns 3 into 0.
  config.SetLocalConfig(Settings("<ShowWizard>2</ShowWizard><RealPlayAll>3</RealPlayAll>").c_str());
  EXPECT_TRUE(Holds(config.GetLocalConfig(), "<ShowWizard>1</ShowWizard>"));
  EXPECT_TRUE(Holds(config.GetLocalConfig(), "<RealPlayAll>0</RealPlayAll>"));
}

TEST_F(LocalConfigTest, EmptyFolderKeepsThePreviousOne) {
  CLocalConfig config;
  config.SetLocalConfig(Settings("<RecordPath>/data/rec</RecordPath>").c_str());
  // The new CapturePath proves that this second text was applied, so the surviving RecordPath
  // comes from the rule for empty folders and not from a refused text.
  config.SetLocalConfig(Settings("<RecordPath></RecordPath><CapturePath>/data/pic</CapturePath>").c_str());
  EXPECT_EQ(config.GetRecordPath(), "/data/rec");
  EXPECT_EQ(config.GetPicturePath(), "/data/pic");
}

TEST_F(LocalConfigTest, SetWritesTheFileAndANewLoadReadsIt) {
  {
    CLocalConfig config;
    ASSERT_EQ(config.SetLocalConfig(Settings("<ProtocolType>2</ProtocolType><DownloadPath>/d</DownloadPath>").c_str()),
              0);
  }
  // An absent IVS mode is written as -1, which a load reads as out of range.
  EXPECT_TRUE(Holds(ReadFile(m_home.settingsFile()), "<IVSMode>-1</IVSMode>"));
  // The first object is already destroyed, so these values have made the trip through the file.
  CLocalConfig reloaded;
  EXPECT_EQ(reloaded.GetProtocolType(), 2);
  EXPECT_EQ(reloaded.GetDownloadPath(), "/d");
  EXPECT_EQ(reloaded.GetIVSMode(), 0);
}

TEST_F(LocalConfigTest, TextWithoutDeclarationIsAccepted) {
  CLocalConfig config;
  // Written out in full because Settings would add the declaration.
  ASSERT_EQ(config.SetLocalConfig("<LocalConfigInfo><ProtocolType>3</ProtocolType></LocalConfigInfo>"), 0);
  EXPECT_EQ(config.GetProtocolType(), 3);
}

TEST_F(LocalConfigTest, RefusedTextsChangeNothing) {
  CLocalConfig config;
  // The constructor has already written the defaults, so there is content to compare byte for byte
  // after both refusals. Null and truncated text both return -1 and differ only in the stored
  // error.
  const std::string before = ReadFile(m_home.settingsFile());
  EXPECT_EQ(config.SetLocalConfig(nullptr), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  EXPECT_EQ(config.SetLocalConfig("<LocalConfigInfo><ProtocolType>3</Protocol"), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_XML_PARSE);
  EXPECT_EQ(config.GetProtocolType(), 0);
  EXPECT_EQ(ReadFile(m_home.settingsFile()), before);
}

TEST_F(LocalConfigTest, HandEditedFileTakesEffectAtTheNextLoadAndIsNotRewritten) {
  CLocalConfig config;
  const std::string edited = "\xEF\xBB\xBF" + Settings("<ProtocolType>9</ProtocolType><StreamType>2</StreamType>");
  WriteFile(m_home.settingsFile(), edited);
  // GetLocalConfig reads the file again, so it has to run before the getters below. The
  // out-of-range ProtocolType 9 becomes 0 in memory, yet the file still holds the 9.
  EXPECT_TRUE(Holds(config.GetLocalConfig(), "<StreamType>2</StreamType>"));
  EXPECT_EQ(config.GetStreamType(), 2);
  EXPECT_EQ(config.GetProtocolType(), 0);
  EXPECT_EQ(ReadFile(m_home.settingsFile()), edited);
}

TEST_F(LocalConfigTest, UnparsableFileIsKeptBesideTheDefaults) {
  WriteFile(m_home.settingsFile(), "<LocalConfigInfo><ProtocolType>3</Proto");
  CLocalConfig config;
  // The backup keeps the broken text exactly as it was, while the settings file itself is replaced
  // by the byte order mark and the defaults.
  EXPECT_EQ(ReadFile(m_home.settingsFile() + ".bak"), "<LocalConfigInfo><ProtocolType>3</Proto");
  EXPECT_EQ(ReadFile(m_home.settingsFile()).substr(3), config.GetLocalConfig());
  EXPECT_EQ(config.GetProtocolType(), 0);
}

TEST_F(LocalConfigTest, EmptyFileIsReplaced) {
  // Zero bytes are a separate case from broken XML: the expected result is again the byte order
  // mark followed by the current text.
  WriteFile(m_home.settingsFile(), "");
  CLocalConfig config;
  EXPECT_EQ(ReadFile(m_home.settingsFile()).substr(3), config.GetLocalConfig());
}

TEST_F(LocalConfigTest, KeyGoesToThePageAndTheKeychainButNeverToTheFile) {
  {
    CLocalConfig config;
    ASSERT_EQ(config.SetLocalConfig(Settings("<SecretKey>k3y&amp;v</SecretKey>").c_str()), 0);
    EXPECT_TRUE(Holds(config.GetLocalConfig(), "<SecretKey>k3y&amp;v</SecretKey>"));
  }
  // Only the part before the ampersand is searched for, so the check holds however the ampersand
  // might be escaped.
  EXPECT_FALSE(Holds(ReadFile(m_home.settingsFile()), "k3y"));
  CLocalConfig reloaded;
  EXPECT_TRUE(Holds(reloaded.GetLocalConfig(), "<SecretKey>k3y&amp;v</SecretKey>"));
  EXPECT_FALSE(Holds(ReadFile(m_home.settingsFile()), "k3y"));
}

TEST_F(LocalConfigTest, PageWithoutKeyClearsIt) {
  {
    CLocalConfig config;
    config.SetLocalConfig(Settings("<SecretKey>secret</SecretKey>").c_str());
    // A text without the element removes the key, unlike an empty RecordPath, which keeps the
    // earlier folder. The reload below shows that the stored copy is gone as well.
    config.SetLocalConfig(Settings("<ProtocolType>1</ProtocolType>").c_str());
    EXPECT_FALSE(Holds(config.GetLocalConfig(), "secret"));
  }
  CLocalConfig reloaded;
  EXPECT_FALSE(Holds(reloaded.GetLocalConfig(), "secret"));
}

TEST_F(LocalConfigTest, KeyInTheClearIsMovedToTheKeychain) {
  // Plants a key directly in the file. Loading it makes the file be written again without the key,
  // in contrast to the hand-edited file without a key, which stays untouched; the other settings
  // must survive that rewrite.
  WriteFile(m_home.settingsFile(),
            "\xEF\xBB\xBF" + Settings("<SecretKey>plain</SecretKey><ProtocolType>2</ProtocolType>"));
  {
    CLocalConfig config;
    EXPECT_TRUE(Holds(config.GetLocalConfig(), "<SecretKey>plain</SecretKey>"));
    EXPECT_EQ(config.GetProtocolType(), 2);
  }
  const std::string file = ReadFile(m_home.settingsFile());
  EXPECT_FALSE(Holds(file, "plain"));
  EXPECT_TRUE(Holds(file, "<ProtocolType>2</ProtocolType>"));
  CLocalConfig reloaded;
  EXPECT_TRUE(Holds(reloaded.GetLocalConfig(), "<SecretKey>plain</SecretKey>"));
}

TEST_F(LocalConfigTest, KeyRefusedByTheKeychainIsKeptInMemoryOnly) {
  const std::string keychainFolder = m_home.path() + "/keychain-blocked";
  // A regular file stands where a folder is needed, so nothing can be created beneath it while
  // XDG_DATA_HOME points here.
  WriteFile(keychainFolder, "a file where the keychain's folder would be");
  CLocalConfig config;
  {
    EnvironmentScope data("XDG_DATA_HOME", keychainFolder.c_str());
    EXPECT_EQ(config.SetLocalConfig(Settings("<SecretKey>held</SecretKey>").c_str()), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_FILE_WRITE);
    EXPECT_TRUE(Holds(config.GetLocalConfig(), "<SecretKey>held</SecretKey>")) << "a reload keeps it";
    EXPECT_FALSE(Holds(ReadFile(m_home.settingsFile()), "held"));
  }
  // The override has ended, so this load can hand the held key to the keychain. It must come
  // before the second object is built, because that object cannot see the first one's memory.
  config.GetLocalConfig();
  CLocalConfig reloaded;
  EXPECT_TRUE(Holds(reloaded.GetLocalConfig(), "<SecretKey>held</SecretKey>")) << "stored once the keychain takes it";
  EXPECT_FALSE(Holds(ReadFile(m_home.settingsFile()), "held"));
}

TEST_F(LocalConfigTest, MissingHomeFolderGives603) {
  EnvironmentScope home("HOME", (m_home.path() + "/absent").c_str());
  CLocalConfig config;
  // A constructor returns nothing, so the stored error is the only sign of the failure; the object
  // still serves its text and accepts new values in memory.
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_FOLDER);
  EXPECT_FALSE(config.GetLocalConfig().empty());
  EXPECT_EQ(config.SetLocalConfig(Settings("<ProtocolType>1</ProtocolType>").c_str()), -1);
  EXPECT_EQ(config.GetProtocolType(), 1);
}

TEST_F(LocalConfigTest, FailedWriteGives11AndKeepsTheValuesInMemory) {
  CLocalConfig config;
  // The settings path is turned into a folder with a child, which cannot be opened for writing or
  // replaced as if it were a file. The regular file has to go first, or the folder could not be
  // created under its name.
  std::filesystem::remove(m_home.settingsFile());
  std::filesystem::create_directories(m_home.settingsFile() + "/blocked");
  EXPECT_EQ(config.SetLocalConfig(Settings("<StreamType>1</StreamType>").c_str()), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_FILE_WRITE);
  EXPECT_EQ(config.GetStreamType(), 1);
}

// Uses no fixture, because a scratch home would defeat the purpose; the error code is therefore
// reset by hand below.
TEST(LocalConfigHome, WithoutHomeTheSettingsLiveUnderVarRoot) {
  EnvironmentScope home("HOME", nullptr);
  // Where this folder exists, the expected folder error would not arise and the test would work on
  // real files outside any scratch folder.
  if (std::filesystem::exists("/var/root")) {
    GTEST_SKIP() << "/var/root exists on this machine";
  }
  SetPluginLastError(0);
  CLocalConfig config;
  EXPECT_EQ(config.GetConfigFilePath(), "/var/root/.CamDeck/localconfig.xml");
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_FOLDER);
  EXPECT_EQ(config.GetRecordPath(), "/var/root/Web/RecordFiles");
}
