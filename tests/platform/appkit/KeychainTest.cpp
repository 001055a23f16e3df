/*
 * Exercises a store that keeps each secret in a file of its own inside one folder: round trips,
 * separation of names, permissions, replacement by rename and the refusal of overlong names and of
 * a linked folder. These tests work in a fresh scratch folder that is removed afterwards. The last
 * fixture stores nothing and only checks which folder the environment selects.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "Keychain.h"

namespace appkit {
namespace {

namespace fs = std::filesystem;

constexpr const char* service = "LensBridge";
constexpr const char* account = "SecretKey";

// Uses lstat, so a link would be judged itself and not its target. The mask drops the file type
// and keeps the permission, set-id and sticky bits: 0100600 becomes 0600.
mode_t modeOf(const fs::path& path) {
  struct stat info;
  EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Folds any status but Success into nullopt, so ItemNotFound and Failed look alike here; tests
// that must tell them apart call findSecret directly. An empty secret still comes back as a value.
std::optional<std::string> found(const Keychain& keychain, std::string_view s, std::string_view a) {
  std::string secret;
  if (keychain.findSecret(s, a, secret) != KeychainStatus::Success) return std::nullopt;
  return secret;
}

// Throws because a gtest ASSERT cannot be used in a function that returns a value. mkdtemp
// replaces the X characters in place, so pattern holds the created name afterwards.
fs::path scratchFolder() {
  std::string pattern = (fs::temp_directory_path() / "appkit-keychain-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
  return pattern;
}

// A scratch data folder of its own; the keychain folder inside is not created yet.
class KeychainTest : public testing::Test {
 protected:
  ~KeychainTest() override { fs::remove_all(root); }

  // Must stay the first member: folder is built from root and keychain from folder, in the order
  // of declaration.
  const fs::path root = scratchFolder();
  fs::path folder = root / "data" / "LensBridge" / "keychain";
  Keychain keychain{folder.string()};
};

TEST_F(KeychainTest, StoresFindsReplacesAndDeletes) {
  std::string secret;
  EXPECT_EQ(keychain.findSecret(service, account, secret), KeychainStatus::ItemNotFound);
  EXPECT_EQ(keychain.deleteSecret(service, account), KeychainStatus::ItemNotFound);

  // The explicit length keeps the bytes after the NUL; without it the string would end at "k".
  // Together with 0xFF this shows that secrets are stored as raw bytes.
  const std::string binary("k\0e\xFFy", 5);
  ASSERT_EQ(keychain.storeSecret(service, account, binary), KeychainStatus::Success);
  EXPECT_EQ(found(keychain, service, account), binary);
  ASSERT_EQ(keychain.storeSecret(service, account, "second"), KeychainStatus::Success);
  EXPECT_EQ(found(keychain, service, account), "second");
  // An empty secret remains an item that can be found, distinct from a missing one.
  ASSERT_EQ(keychain.storeSecret(service, account, ""), KeychainStatus::Success);
  EXPECT_EQ(found(keychain, service, account), "");

  EXPECT_EQ(keychain.deleteSecret(service, account), KeychainStatus::Success);
  EXPECT_EQ(keychain.findSecret(service, account, secret), KeychainStatus::ItemNotFound);
  EXPECT_EQ(keychain.deleteSecret(service, account), KeychainStatus::ItemNotFound);
}

TEST_F(KeychainTest, ItemsWithSimilarNamesStaySeparate) {
  // The three pairs, and the one looked up last, join to the same "abc", so a key made by plain
  // concatenation would mix them up.
  ASSERT_EQ(keychain.storeSecret("ab", "c", "one"), KeychainStatus::Success);
  ASSERT_EQ(keychain.storeSecret("a", "bc", "two"), KeychainStatus::Success);
  ASSERT_EQ(keychain.storeSecret("", "abc", "three"), KeychainStatus::Success);
  EXPECT_EQ(found(keychain, "ab", "c"), "one");
  EXPECT_EQ(found(keychain, "a", "bc"), "two");
  EXPECT_EQ(found(keychain, "", "abc"), "three");
  EXPECT_EQ(found(keychain, "abc", ""), std::nullopt);
}

class KeychainModeTest : public KeychainTest, public testing::WithParamInterface<mode_t> {};

TEST_P(KeychainModeTest, FolderIs0700AndFiles0600WhateverTheUmask) {
  // The umask belongs to the whole process, so it is set back before the assertion that may leave
  // the test early.
  const mode_t previous = umask(GetParam());
  const KeychainStatus stored = keychain.storeSecret(service, account, "secret");
  umask(previous);
  ASSERT_EQ(stored, KeychainStatus::Success);
  EXPECT_EQ(modeOf(folder), 0700u);
  EXPECT_EQ(modeOf(folder.parent_path()), 0700u);  // created on the way, private as well
  for (const auto& entry : fs::directory_iterator(folder)) EXPECT_EQ(modeOf(entry.path()), 0600u);
  EXPECT_EQ(found(keychain, service, account), "secret");
}

// 0000 masks nothing, so the store itself must ask for narrow modes. 0277 also takes the owner's
// write bit: modes given only at creation would end as 0500 and 0400 instead of 0700 and 0600.
INSTANTIATE_TEST_SUITE_P(Umasks, KeychainModeTest, testing::Values(0000, 0022, 0277));

TEST_F(KeychainTest, ExistingWideFolderIsMadePrivate) {
  fs::create_directories(folder);
  // chmod ignores the umask, so the folder surely starts out as 0755.
  chmod(folder.c_str(), 0755);
  ASSERT_EQ(keychain.storeSecret(service, account, "secret"), KeychainStatus::Success);
  EXPECT_EQ(modeOf(folder), 0700u);
}

TEST_F(KeychainTest, ReplacingWritesANewFileAndRenamesItIntoPlace) {
  ASSERT_EQ(keychain.storeSecret(service, account, "old"), KeychainStatus::Success);
  // Exactly one file must exist, so that the first directory entry read next is the item itself.
  ASSERT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  const fs::path item = fs::directory_iterator(folder)->path();
  // A second link to the old file: a write in place would change what it shows.
  const fs::path witness = root / "witness";
  // The link lies in root, outside the keychain folder, so the final count of files does not
  // include it.
  fs::create_hard_link(item, witness);

  ASSERT_EQ(keychain.storeSecret(service, account, "new"), KeychainStatus::Success);
  EXPECT_EQ(found(keychain, service, account), "new");
  std::string old;
  std::FILE* file = std::fopen(witness.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  char buffer[16];
  old.assign(buffer, std::fread(buffer, 1, sizeof buffer, file));
  std::fclose(file);
  EXPECT_EQ(old, "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);  // no temporary left
}

TEST_F(KeychainTest, HostileNamesStayInsideTheFolder) {
  // Covers path steps, absolute paths, separators, the empty name, an embedded NUL (hence the
  // explicit length 3) and a name shaped like the store's own files.
  const std::string hostile[] = {"../../escape",         "/etc/passwd", "a/b",        ".",   "..", "",
                                 std::string("x\0y", 3), "~",           "item-00-00", "\n*?"};
  for (const std::string& name : hostile) {
    ASSERT_EQ(keychain.storeSecret(name, name, "s:" + name), KeychainStatus::Success) << name;
    EXPECT_EQ(found(keychain, name, name), "s:" + name) << name;
  }
  const std::regex itemName("item-[0-9a-f]*-[0-9a-f]*");
  std::size_t files = 0;
  // Walks from root and not from folder, so that strays are seen as well: "../../escape" joined
  // unchanged to folder would land in root/data.
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_directory()) continue;
    ++files;
    EXPECT_EQ(entry.path().parent_path(), folder) << entry.path();
    EXPECT_TRUE(std::regex_match(entry.path().filename().string(), itemName)) << entry.path();
  }
  // Ten names must leave ten files: fewer would mean that two names share one, more that something
  // was left behind.
  EXPECT_EQ(files, std::size(hostile));
}

TEST_F(KeychainTest, NamesTooLongForAFileNameAreRefused) {
  // The name fits a file name as it stands, but at two hex digits a byte it would take 400
  // characters, over the usual limit of 255.
  const std::string longName(200, 'n');
  EXPECT_EQ(keychain.storeSecret(longName, account, "secret"), KeychainStatus::Failed);
  // A refused lookup reports Failed, not ItemNotFound, and leaves the caller's string as it was.
  std::string secret = "untouched";
  EXPECT_EQ(keychain.findSecret(longName, account, secret), KeychainStatus::Failed);
  EXPECT_EQ(secret, "untouched");
}

TEST_F(KeychainTest, FolderThatIsALinkIsNotFollowed) {
  const fs::path elsewhere = root / "elsewhere";
  fs::create_directories(elsewhere);
  // Creates only the parent, so the last path component is free to become the link.
  fs::create_directories(folder.parent_path());
  fs::create_directory_symlink(elsewhere, folder);
  EXPECT_EQ(keychain.storeSecret(service, account, "secret"), KeychainStatus::Failed);
  EXPECT_TRUE(fs::is_empty(elsewhere));
  std::string secret;
  EXPECT_EQ(keychain.findSecret(service, account, secret), KeychainStatus::Failed);
}

// The user's store follows the environment; the variables are set back after.
class UserKeychainTest : public testing::Test {
 protected:
  // Copies the values into strings, since the pointers from getenv need not survive the later
  // setenv calls.
  UserKeychainTest() {
    for (const char* name : {"HOME", "XDG_DATA_HOME"})
      if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
  }
  ~UserKeychainTest() override {
    // If the variable was not set before, no saved entry would overwrite the test's value, so it
    // is cleared first.
    unsetenv("XDG_DATA_HOME");
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
  }
  std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(UserKeychainTest, FolderComesFromXdgDataHomeElseHome) {
  setenv("HOME", "/home/someone", 1);
  setenv("XDG_DATA_HOME", "/data/someone", 1);
  EXPECT_EQ(Keychain::userKeychain().folder(), "/data/someone/LensBridge/keychain");
  // A relative value counts as unset: both cases fall back to .local/share under HOME.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(Keychain::userKeychain().folder(), "/home/someone/.local/share/LensBridge/keychain");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Keychain::userKeychain().folder(), "/home/someone/.local/share/LensBridge/keychain");
}

}  // namespace
}  // namespace appkit
