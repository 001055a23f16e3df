/*
 * Checks how a dated folder is named, created and refused. The fixture pins the date and the free
 * space for the length of a test and supplies a scratch folder, so PrepareDatedFile runs on real
 * paths with known results. The cases show its order of work: name first, then folder, then space,
 * so a refusal for space leaves the folder behind while a bad name leaves nothing.
 */
#include "DatedPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "DatedPathSources.h"
#include "PluginError.h"
#include "ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

class DatedPathTest : public ::testing::Test {
 protected:
  DatedPathSources m_sources;
  ScratchFolder m_scratch;
};

// Short years are padded and long ones are not cut: 999 gives 0999, and 12345 keeps its five
// digits.
TEST(DatedPath, FolderNamesHaveFourTwoAndTwoDigits) {
  const struct {
    LocalDate date;
    const char* name;
  } cases[] = {
      {{2016, 3, 7}, "2016-03-07"},
      {{2024, 12, 31}, "2024-12-31"},
      {{999, 1, 1}, "0999-01-01"},
      {{12345, 10, 10}, "12345-10-10"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DatedFolderName(c.date), c.name);
  }
}

// The last name is built with its length of 3, since without it the string would end at the
// embedded NUL and test a plain "a".
TEST(DatedPath, PlainNamesStayInsideTheirFolder) {
  const struct {
    std::string name;
    bool plain;
  } cases[] = {
      {"clip.mp4", true},
      {"...", true},
      {".hidden", true},
      {"a b", true},
      {"", false},
      {".", false},
      {"..", false},
      {"a/b", false},
      {"/etc", false},
      {"../up", false},
      {std::string("a\0b", 3), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsPlainFileName(c.name), c.plain) << '"' << c.name << '"';
  }
}

TEST_F(DatedPathTest, TheDateComesFromTheClockSource) {
  EXPECT_EQ(DatedFolder("/data/downloads"), "/data/downloads/2016-03-07");
  // Null selects the real clock and returns the fixed source, which goes back in before the
  // checks.
  const LocalDateSource fixed = SetLocalDateSource(nullptr);
  const LocalDate today = CurrentLocalDate();
  SetLocalDateSource(fixed);
  EXPECT_GE(today.year, 2024);
  EXPECT_GE(today.month, 1);
  EXPECT_LE(today.month, 12);
}

TEST_F(DatedPathTest, PreparingCreatesTodaysFolderAndNamesTheFile) {
  const std::string base = m_scratch.path() + "/downloads";
  const DatedFile file = PrepareDatedFile(base, "clip.mp4", 1);
  EXPECT_EQ(file.error, 0u);
  EXPECT_EQ(file.folder, base + "/2016-03-07");
  EXPECT_EQ(file.path, base + "/2016-03-07/clip.mp4");
  EXPECT_TRUE(fs::is_directory(file.folder));
  EXPECT_TRUE(fs::is_empty(file.folder)) << "nothing is written into the folder";
}

TEST_F(DatedPathTest, ABadNameIsRefusedBeforeAnyFolderIsMade) {
  const std::string base = m_scratch.path() + "/downloads";
  // The cast gives the list one element type; with a bare nullptr it could not be deduced.
  for (const char* name : {"", "..", "a/b", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(PrepareDatedFile(base, name, 1).error, PLUGIN_ERROR_BAD_ARGUMENT) << (name ? name : "(null)");
  }
  EXPECT_FALSE(fs::exists(base));
}

// Runs as root too: a regular file in the path stops the folder, whatever the permissions.
TEST_F(DatedPathTest, AFolderThatCannotBeMadeIsRefused) {
  const std::string blocker = m_scratch.path() + "/file";
  std::ofstream(blocker) << "in the way";
  const DatedFile file = PrepareDatedFile(blocker + "/downloads", "clip.mp4", 1);
  EXPECT_EQ(file.error, PLUGIN_ERROR_FOLDER);
  EXPECT_EQ(PrepareDatedFile(blocker, "clip.mp4", 1).error, PLUGIN_ERROR_FOLDER);
}

TEST_F(DatedPathTest, TooLittleSpaceIsRefusedOnceTheFolderExists) {
  const struct {
    uint64_t free;
    unsigned error;
  } cases[] = {
      {0, PLUGIN_ERROR_NO_SPACE},
      {1073741823, PLUGIN_ERROR_NO_SPACE},
      {1073741824, 0},
  };
  for (const auto& c : cases) {
    DatedPathSources::freeBytes = c.free;
    // The free space must reach the third argument: 1073741823 is one byte short, 1073741824 is
    // just enough. From the second case on the dated folder already exists, which is no error.
    const DatedFile file = PrepareDatedFile(m_scratch.path(), "clip.mp4", 1073741824);
    EXPECT_EQ(file.error, c.error) << c.free;
    EXPECT_TRUE(fs::is_directory(file.folder)) << "the space is that of the folder made";
  }
}

}  // namespace
