/*
 * Writes scrambled image headers into a scratch folder and checks that the finder returns the path
 * of the file whose header holds the wanted name. PlainHeader and Scrambled build a header with
 * the same convertData the finder's format relies on, Write and WriteImage store it, and Find runs
 * the search and reduces the result to a path or a dash. Other tests pin down the scrambling
 * itself, and the key it takes from the keychain when a well-formed one is stored.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "EditionConfig.h"

#include "Keychain.h"
#include "ScratchFolder.h"
#include "UpgradeFileFinder.h"

// The upgrade-file finder of UPGRADE_FILE_FINDER on folders the test writes, and its header scrambler.

namespace {

namespace fs = std::filesystem;

using Header = std::array<char, UPDATE_FILE_HEAD_SIZE>;

// A plain header naming `name` at byte 44, its other bytes 'x'.
Header PlainHeader(const std::string& name) {
  Header header;
  header.fill('x');
  // The name field is 18 bytes, 44 to 61. Zeroing it first pads a shorter name, while a name of 18
  // characters fills it and leaves no terminator.
  std::memset(header.data() + 44, 0, 18);
  std::memcpy(header.data() + 44, name.data(), std::min<size_t>(name.size(), 18));
  return header;
}

Header Scrambled(Header header) {
  // Input and output are the same buffer, so the conversion must work in place.
  convertData(header.data(), header.data(), UPDATE_FILE_HEAD_SIZE);
  return header;
}

class UpgradeFileFinderTest : public ::testing::Test {
 protected:
  // Creates the images folder on demand; a test that writes nothing has no such folder.
  std::string Write(const std::string& relative, const char* bytes, size_t size) const {
    const fs::path path = fs::path(m_home.path()) / "images" / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes, static_cast<std::streamsize>(size));
    return path.string();
  }
  std::string WriteImage(const std::string& relative, const std::string& name) const {
    const Header header = Scrambled(PlainHeader(name));
    return Write(relative, header.data(), header.size());
  }
  std::string Folder() const { return m_home.path() + "/images"; }
  // The path found for `wanted`, or "-" when none.
  std::string Find(const char* wanted) const {
    char path[kUpgradePathCapacity];
    // Filled with a non-zero byte so that the check after a failed search proves the finder
    // cleared the path itself.
    std::memset(path, 'z', sizeof path);
    if (FindTargetFile(Folder().c_str(), wanted, path) != 0) {
      EXPECT_EQ(path[0], '\0') << "the buffer is zeroed";
      return "-";
    }
    return path;
  }

  ScratchHome m_home;
};

}  // namespace

TEST_F(UpgradeFileFinderTest, ConvertingTwiceGivesTheInputBackAndBlocksShiftTheKey) {
  char input[20];
  for (int i = 0; i < 20; ++i) {
    input[i] = static_cast<char>(i * 7);
  }
  char once[20];
  char twice[20];
  ASSERT_EQ(convertData(input, once, 20), 0);
  ASSERT_EQ(convertData(once, twice, 20), 0);
  EXPECT_EQ(std::memcmp(input, twice, 20), 0);
  // Input XOR output gives back the key byte used. Byte j of the first block uses key byte j, and
  // byte 16 + j uses key byte 1 + j, so byte 18 uses key byte 3.
  for (int j = 0; j < 16; ++j) {
    EXPECT_EQ(static_cast<unsigned char>(once[j] ^ input[j]), EditionConfig::kUpgradeHeaderKey[j]) << j;
  }
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(static_cast<unsigned char>(once[16 + j] ^ input[16 + j]), EditionConfig::kUpgradeHeaderKey[1 + j])
        << "the second block starts at key byte 1";
  }
  EXPECT_EQ(convertData(nullptr, once, 20), -1);
  EXPECT_EQ(convertData(input, nullptr, 20), -1);
}

TEST_F(UpgradeFileFinderTest, FindsTheFileWhoseHeaderNamesTheImage) {
  WriteImage("a-other.bin", "OTHER");
  const std::string nested = WriteImage("sub/deeper/image.bin", "IPC-V5");
  const Header plain = PlainHeader("SHORT");
  // One byte short of a whole header, so the file must be passed over although its name field is
  // complete.
  Write("b-short.bin", Scrambled(plain).data(), 63);
  Header zeroEarly = Scrambled(PlainHeader("ZERO"));
  // A zero ahead of the name must not end the header early, as it would if the bytes were handled
  // as a C string.
  zeroEarly[10] = 0;
  Write("c-zero.bin", zeroEarly.data(), zeroEarly.size());
  WriteImage("d-eighteen.bin", "ABCDEFGHIJKLMNOPQR");
  // Opening a pipe for reading can block until a writer appears, so the search has to skip it or
  // the test hangs.
  mkfifo((Folder() + "/a-pipe").c_str(), 0600);
  // Links back to the folder being searched; following it would lead the search round in circles.
  fs::create_directory_symlink(Folder(), Folder() + "/a-loop");

  struct Case {
    const char* wanted;
    std::string found;
  };
  // The 19-character name differs from the stored one only by its last letter, so it shows that a
  // match on the first 18 is not enough.
  const Case cases[] = {
      {"IPC-V5", nested},
      {"OTHER", Folder() + "/a-other.bin"},
      {"SHORT", "-"},
      {"ZERO", Folder() + "/c-zero.bin"},
      {"ABCDEFGHIJKLMNOPQR", Folder() + "/d-eighteen.bin"},
      {"ABCDEFGHIJKLMNOPQRS", "-"},
      {"MISSING", "-"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Find(c.wanted), c.found) << c.wanted;
  }
}

TEST_F(UpgradeFileFinderTest, ZeroBytesOfTheScrambledHeaderAreReadAsThemselves) {
  // A plain byte equal to its key byte scrambles to zero; the header still de-scrambles whole.
  Header plain = PlainHeader("IPC-V5");
  plain[3] = static_cast<char>(EditionConfig::kUpgradeHeaderKey[3]);
  const Header scrambled = Scrambled(plain);
  // Confirms the zero is really there, since otherwise the search below would prove nothing.
  ASSERT_EQ(scrambled[3], 0);
  const std::string path = Write("image.bin", scrambled.data(), scrambled.size());
  EXPECT_EQ(Find("IPC-V5"), path);
}

TEST_F(UpgradeFileFinderTest, AStoredKeyReplacesTheBuiltInOne) {
  const appkit::Keychain keychain = appkit::Keychain::userKeychain();
  // Hex digits in either case, high and low, read alike.
  for (const char* stored :
       {"00112233445566778899aabbccddeeff", "00112233445566778899AABBCCDDEEFF", "00112233445566778899aAbBcCdDeEfF"}) {
    SCOPED_TRACE(stored);
    ASSERT_EQ(keychain.storeSecret(EditionConfig::kBundleIdentifier, kUpgradeKeyAccount, stored),
              appkit::KeychainStatus::Success);
    // Zero bytes XORed with the key give the key itself, so byte j must come out as 0x11 * j, for
    // example 0xaa for j = 10.
    char data[16] = {};
    ASSERT_EQ(convertData(data, data, 16), 0);
    for (int j = 0; j < 16; ++j) {
      EXPECT_EQ(static_cast<unsigned char>(data[j]), 0x11 * j) << j;
    }
  }
  // Takes the place of the valid key stored last, so the built-in key must be back in use rather
  // than the earlier one.
  ASSERT_EQ(keychain.storeSecret(EditionConfig::kBundleIdentifier, kUpgradeKeyAccount, "not a key"),
            appkit::KeychainStatus::Success);
  char other[1] = {};
  ASSERT_EQ(convertData(other, other, 1), 0);
  EXPECT_EQ(static_cast<unsigned char>(other[0]), EditionConfig::kUpgradeHeaderKey[0])
      << "a malformed key counts as none";
}

TEST_F(UpgradeFileFinderTest, RefusesMissingArgumentsAndFolders) {
  char path[kUpgradePathCapacity];
  EXPECT_EQ(FindTargetFile(nullptr, "A", path), -1);
  EXPECT_EQ(FindTargetFile(Folder().c_str(), nullptr, path), -1);
  // Nothing was written in this test, so the images folder was never created.
  EXPECT_EQ(Find("A"), "-") << "the folder does not exist";
}
