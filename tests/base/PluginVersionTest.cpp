/*
 * Checks the version handling, from comparing two version texts up to deciding whether an update
 * text offers anything newer than a plug-in folder holds. The folder tests use a scratch folder
 * with nothing in it but a version.xml: the paths they ask about name no real file, since the
 * folder part finds version.xml and the last part picks the entry in it. An entry that cannot be
 * found counts as version zero, which ties the lookup to the update decision.
 */
#include "PluginVersion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "PluginError.h"
#include "ScratchFolder.h"

namespace {

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

std::string UpdateText(const std::string& platforms) {
  return std::string(kDeclaration) + "<FileVersion>" + platforms + "</FileVersion>";
}

// A plug-in folder whose version.xml lists CameraPlugin 1, 0, 0, 5 and libMediaLink.so 2, 1.
class PluginVersionFolder : public ::testing::Test {
 protected:
  // The text starts with a UTF-8 byte order mark, so every test that finds an entry also shows
  // that the reader copes with one. The temporary stream closes at the end of the statement,
  // before the test body reads the file.
  void SetUp() override {
    std::ofstream(m_folder.path() + "/version.xml")
        << "\xEF\xBB\xBF" << kDeclaration
        << "<FileVersion><Platform name=\"macosx\"><CameraPlugin>1, 0, 0, 5</CameraPlugin>"
           "<libMediaLink.so>2, 1</libMediaLink.so><Empty></Empty></Platform></FileVersion>";
  }
  std::string File(const char* name) const { return m_folder.path() + "/" + name; }
  // Takes a string, so it cannot pass null; the tests for null arguments call CheckPluginUpdate
  // themselves.
  bool Check(const std::string& xml) const {
    return CPluginVersion::CheckPluginUpdate(m_folder.path().c_str(), PLUGIN_TYPE_MAC, xml.c_str());
  }

  ScratchFolder m_folder;
};

}  // namespace

// Pieces are compared as numbers from the left, and only as many as the shorter text has. So
// "1,0,0" equals "1,0,0,1", an empty text equals anything, and 10 is above 9. An empty piece
// counts as 0: "1,,3" against "1,0,4" is decided by 3 < 4. Numbers that are too large stop at
// 2147483647, which makes the last row equal.
TEST(PluginVersionCompare, Table) {
  struct Case {
    const char* installed;
    const char* offered;
    int expected;
  };
  const Case cases[] = {
      {"1,0,0,5", "1,0,1", -1},         {"1,0,0", "1,0,0,1", 0}, {"1,0,10", "1,0,9", 1}, {"1, 0, 0, 5", "1,0,0,5", 0},
      {"0,0,0,0", "0,0,0,1", -1},       {"2", "10", -1},         {"", "1", 0},           {"1,,3", "1,0,4", -1},
      {"99999999999", "2147483647", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CPluginVersion::CompareFileVersion(c.installed, c.offered), c.expected)
        << c.installed << " against " << c.offered;
  }
}

TEST(PluginVersionConvert, DropsSpacesAndDotsTheCommas) {
  EXPECT_EQ(CPluginVersion::ConvertVersion("1, 0, 0, 5"), "1.0.0.5");
  EXPECT_EQ(CPluginVersion::ConvertVersion("0,0,0,0"), "0.0.0.0");
  EXPECT_EQ(CPluginVersion::ConvertVersion(nullptr), "");
}

// An empty piece between two separators is kept, but a separator at the end adds none. Each
// character of the second argument separates on its own.
TEST(PluginVersionSplit, KeepsInnerEmptyPiecesOnly) {
  std::vector<std::string> pieces;
  split("1,,2,", ",", pieces);
  EXPECT_EQ(pieces, (std::vector<std::string>{"1", "", "2"}));
  pieces.clear();
  split("a;b,c", ",;", pieces);
  EXPECT_EQ(pieces, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(PluginVersionFolder, ReadsTheListedVersion) {
  EXPECT_EQ(CPluginVersion::GetFileVersion(File("CameraPlugin").c_str(), nullptr), "1, 0, 0, 5");
  EXPECT_EQ(CPluginVersion::GetFileVersion(File("libMediaLink.so").c_str(), nullptr), "2, 1");
}

// Four ways to find nothing: no such entry, an entry without text, a path without a folder, and a
// folder that does not exist.
TEST_F(PluginVersionFolder, UnknownFilesReadAsVersionZero) {
  EXPECT_EQ(CPluginVersion::GetFileVersion(File("Other").c_str(), nullptr), "0,0,0,0");
  EXPECT_EQ(CPluginVersion::GetFileVersion(File("Empty").c_str(), nullptr), "0,0,0,0");
  EXPECT_EQ(CPluginVersion::GetFileVersion("/CameraPlugin", nullptr), "0,0,0,0");
  EXPECT_EQ(CPluginVersion::GetFileVersion((m_folder.path() + "/missing/CameraPlugin").c_str(), nullptr), "0,0,0,0");
}

// One newer file is enough. 1,0,1 beats 1,0,0,5 at the third piece, and an equal version is no
// update. In the third text only the library is newer, 2,2 against 2,1, and the platform name
// matches in another case. A file not listed locally counts as 0,0,0,0, so 0,0,0,1 is newer.
TEST_F(PluginVersionFolder, UpdateCheckFindsANewerFile) {
  EXPECT_TRUE(Check(UpdateText("<Platform name=\"macosx\"><CameraPlugin>1,0,1</CameraPlugin></Platform>")));
  EXPECT_FALSE(Check(UpdateText("<Platform name=\"macosx\"><CameraPlugin>1,0,0,5</CameraPlugin></Platform>")));
  EXPECT_TRUE(
      Check(UpdateText("<Platform name=\"MacOSX\"><CameraPlugin>1,0,0,5</CameraPlugin>"
                       "<libMediaLink.so>2,2</libMediaLink.so></Platform>")));
  EXPECT_TRUE(Check(UpdateText("<Platform name=\"macosx\"><NewFile>0,0,0,1</NewFile></Platform>")));
}

// The Windows entry's 9 is ignored, and the Mac platform is found even when it is not the first.
TEST_F(PluginVersionFolder, UpdateCheckUsesTheMacPlatformOnly) {
  EXPECT_FALSE(Check(UpdateText("<Platform name=\"win\"><CameraPlugin>9</CameraPlugin></Platform>")));
  EXPECT_TRUE(
      Check(UpdateText("<Platform name=\"win\"><CameraPlugin>0</CameraPlugin></Platform>"
                       "<Platform name=\"macosx\"><CameraPlugin>9</CameraPlugin></Platform>")));
}

// Unlike SetSpecialInfo, the update check sets no code even for text that cannot be parsed. The
// first text offers a newer version and fails only because its XML declaration is missing.
TEST_F(PluginVersionFolder, MalformedUpdateTextsGiveFalseWithoutCode) {
  SetPluginLastError(0);
  EXPECT_FALSE(Check("<FileVersion><Platform name=\"macosx\"><CameraPlugin>9</CameraPlugin></Platform></FileVersion>"));
  EXPECT_FALSE(Check(std::string(kDeclaration) + "<Other/>"));
  EXPECT_FALSE(Check("<a><b></a"));
  EXPECT_FALSE(CPluginVersion::CheckPluginUpdate(nullptr, PLUGIN_TYPE_MAC, UpdateText("").c_str()));
  EXPECT_FALSE(CPluginVersion::CheckPluginUpdate(m_folder.path().c_str(), PLUGIN_TYPE_MAC, nullptr));
  EXPECT_EQ(GetPluginLastError(), 0);
}

// The entry without a version ends the check. `Other` is not listed locally, so its 9 would count
// as newer if the loop went on.
TEST_F(PluginVersionFolder, EntryWithoutVersionFailsWithCode5) {
  SetPluginLastError(0);
  EXPECT_FALSE(Check(UpdateText("<Platform name=\"macosx\"><CameraPlugin/><Other>9</Other></Platform>")));
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
}

// CameraPlugin is offered at its installed version, so only the ".." entry with its 9 could turn
// the answer to true.
TEST_F(PluginVersionFolder, EntriesThatAreNoPlainFileNameAreSkipped) {
  // A version.xml one folder up would list this entry at version 0 if ".." were followed.
  EXPECT_FALSE(
      Check(UpdateText("<Platform name=\"macosx\"><..>9</..><CameraPlugin>1,0,0,5</CameraPlugin></Platform>")));
}

// With an empty folder path no version.xml is found, so the installed side is zero and even
// 0,0,0,1 is newer.
TEST(PluginVersionNoFolder, EveryOfferAboveZeroIsAnUpdate) {
  EXPECT_TRUE(CPluginVersion::CheckPluginUpdate(
      "", PLUGIN_TYPE_MAC,
      UpdateText("<Platform name=\"macosx\"><CameraPlugin>0,0,0,1</CameraPlugin></Platform>").c_str()));
}
