/*
 * Opens folders through the bridge with a small shell script standing in as the opener, and reads
 * back from the script's record which paths reached it. The fixture installs the script after the
 * base setup, because it lives in that setup's scratch folder. Each test compares the record with
 * the paths expected, since the bridge answers 0 whether or not a folder opened.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "FileHelpers.h"
#include "LensBridgeFilesFixture.h"
#include "Workspace.h"

// The page's folder opening in the file browser.

namespace {

namespace fs = std::filesystem;

using namespace files_fixture;

// A folder opener that notes each path it is given, each ended by a zero byte.
class OpenDirectoryTest : public LensBridgeFilesTest {
 protected:
  void SetUp() override {
    LensBridgeFilesTest::SetUp();
    const std::string opener = m_dialogs.Scratch() + "/opener";
    // The script appends to its own path plus ".opened", the file that Opened() reads. The quoted
    // "$@" keeps a path with spaces as one entry, and the zero byte separates entries because no
    // path can contain one.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\0' \"$@\" >> \"$0.opened\"\n";
    fs::permissions(opener, fs::perms::owner_all);
    appkit::Workspace::setOpener(opener);
  }
  void TearDown() override {
    appkit::Workspace::setOpener("");
    LensBridgeFilesTest::TearDown();
  }
  // Gives all the paths noted so far, oldest first. Before the first opening there is no record
  // file, the read fails at once and the list is empty.
  std::vector<std::string> Opened() const {
    std::ifstream record(m_dialogs.Scratch() + "/opener.opened", std::ios::binary);
    std::vector<std::string> opened;
    for (std::string path; std::getline(record, path, '\0');) opened.push_back(path);
    return opened;
  }
};

TEST_F(OpenDirectoryTest, OnlyAnExistingFolderOpensAsItsOwnAbsolutePath) {
  // The link case expects the target's path, so the base must be free of links too or the
  // comparisons would fail.
  const std::string base = fs::canonical(FilesFolder()).string();
  for (const char* name : {"with spaces", "quo'te\"s", "semi;colon $(touch ran)"}) {
    fs::create_directories(base + "/" + name);
  }
  std::ofstream(base + "/a file") << "not a folder";
  fs::create_directory_symlink(base + "/with spaces", base + "/link");
  const struct {
    std::string given;
    std::optional<std::string> opened;
  } cases[] = {
      {base + "/with spaces", base + "/with spaces"},
      {base + "/quo'te\"s", base + "/quo'te\"s"},
      {base + "/semi;colon $(touch ran)", base + "/semi;colon $(touch ran)"},
      {base + "/link", base + "/with spaces"},
      {base + "/a file", std::nullopt},
      {base + "/missing", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    // The record grows over the rows, so each row compares it with its own earlier state plus at
    // most one path.
    const std::vector<std::string> before = Opened();
    EXPECT_EQ(m_bridge.OpenDirectory(c.given.c_str()), 0);
    std::vector<std::string> expected = before;
    if (c.opened) expected.push_back(*c.opened);
    EXPECT_EQ(Opened(), expected);
  }
  EXPECT_EQ(m_bridge.OpenDirectory(nullptr), 0);
  EXPECT_FALSE(fs::exists(base + "/ran")) << "nothing of a name runs";
  // A command run from the name would create its file in the working directory, so that place is
  // checked as well as the base folder.
  EXPECT_FALSE(fs::exists("ran"));
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
}

TEST_F(OpenDirectoryTest, BackslashesAreTakenAsSlashes) {
  const std::string base = fs::canonical(FilesFolder()).string();
  fs::create_directories(base + "/C:/Users/x");
  const fs::path saved = fs::current_path();
  // Without a leading slash the converted "C:/Users/x" is a relative path, so it resolves under
  // the base folder only while that is the working directory. The old directory is put back before
  // the check because it belongs to the whole process.
  fs::current_path(base);
  EXPECT_EQ(m_bridge.OpenDirectory("C:\\Users\\x"), 0);
  fs::current_path(saved);
  EXPECT_EQ(Opened(), (std::vector<std::string>{base + "/C:/Users/x"}));
}

}  // namespace
