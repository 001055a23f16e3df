/*
 * Checks folder creation, free space and the home path against the real file system and
 * environment. The fixture gives each of its tests a temporary folder and removes it afterwards,
 * so that folders left by one test cannot make another pass.
 */
#include "FileHelpers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

class FileHelpersTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string,
    // which then holds the folder's name.
    std::string pattern = testing::TempDir() + "lbfilesXXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + root + "'").c_str()); }

  static bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  }

  std::string root;
};

TEST_F(FileHelpersTest, CreatesEveryMissingFolderWithOrWithoutTrailingSlash) {
  // The second pass finds the folders made by the first, so existing folders must also count as
  // success.
  for (const char* tail : {"/a/b/", "/a/b"}) {
    EXPECT_EQ(CreateDirectorys((root + tail).c_str()), 0) << tail;
    EXPECT_TRUE(IsFolder(root + "/a"));
    EXPECT_TRUE(IsFolder(root + "/a/b"));
  }
}

TEST_F(FileHelpersTest, StopsAtAFileInTheWayKeepingEarlierFolders) {
  ASSERT_EQ(CreateDirectorys((root + "/x").c_str()), 0);
  std::ofstream(root + "/x/file") << "in the way";
  EXPECT_EQ(CreateDirectorys((root + "/x/file/deeper").c_str()), -1);
  EXPECT_TRUE(IsFolder(root + "/x"));
  EXPECT_FALSE(IsFolder(root + "/x/file/deeper"));
}

TEST(FileHelpers, RefusesNullAndAcceptsEmptyPath) {
  EXPECT_EQ(CreateDirectorys(nullptr), -1);
  EXPECT_EQ(CreateDirectorys(""), 0);
}

TEST_F(FileHelpersTest, FreeSpaceOfExistingMissingAndNullPaths) {
  EXPECT_GT(GetLocalDiskFreeSpace(root.c_str()), 0u);
  EXPECT_EQ(GetLocalDiskFreeSpace((root + "/missing").c_str()), 0u)
      << "callers create the folder before they check its space";
  EXPECT_EQ(GetLocalDiskFreeSpace(nullptr), 0u);
}

TEST(FileHelpers, HomeComesFromTheEnvironment) {
  const char* saved = getenv("HOME");
  // The value is copied at once, because the later setenv and unsetenv calls may invalidate the
  // pointer from getenv.
  std::string keep = saved ? saved : "";
  setenv("HOME", "/home/someone", 1);
  EXPECT_STREQ(GetUserHomePath(), "/home/someone");
  unsetenv("HOME");
  EXPECT_STREQ(GetUserHomePath(), "/var/root");
  if (saved) {
    setenv("HOME", keep.c_str(), 1);
  }
}

}  // namespace
