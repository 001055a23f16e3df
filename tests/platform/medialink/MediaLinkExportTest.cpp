/*
 * Runs the engine's file exports and its configuration import against a temporary folder that each
 * test gets for itself. The four export functions are wrapped to one signature in a table, so the
 * same checks loop over them: content and permissions on success, error code and an untouched
 * folder on failure. The import is checked through the simulator's counters of imports and bytes
 * and through its error text. These add up within a test, so the order of the import calls
 * matters.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "SimFixture.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for the files of one test, removed afterwards.
class ExportTest : public SimEngineTest {
 protected:
  void SetUp() override {
    SimEngineTest::SetUp();
    // mkdtemp replaces the six X characters in place, so the string must be writable and
    // afterwards holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "medialink-export-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
  }
  void TearDown() override {
    fs::remove_all(m_folder);
    SimEngineTest::TearDown();
  }

  // A file that is missing or empty gives an empty string.
  static std::string Content(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
  }
  static std::string ImportError() {
    char text[MX_SHORT_TEXT_CAPACITY] = {};
    EXPECT_EQ(MX_GetIpcImportErrorInfo(text), 0);
    return text;
  }

  fs::path m_folder;
};

// Brings an export function to the two arguments the tests vary; the wrappers fill in the others
// with fixed values.
struct ExportCase {
  const char* function;
  std::function<int(const char* url, const char* path)> call;
};

const ExportCase kExports[] = {
    {"MX_ExportDeviceLog", [](const char* url, const char* path) { return MX_ExportDeviceLog(url, path, 0); }},
    {"MX_ExportReport", [](const char* url, const char* path) { return MX_ExportReport(url, path, 0); }},
    {"MX_ExportDeviceConfig",
     [](const char* url, const char* path) { return MX_ExportDeviceConfig(url, "cfg", path); }},
    {"MX_ExportFile", [](const char* url, const char* path) { return MX_ExportFile(url, "a", path, "b", 1, 2); }},
};

TEST_F(ExportTest, ExportsOfSimAddressesWriteTheWholeFileReplacingAnOldOne) {
  for (const ExportCase& exported : kExports) {
    SCOPED_TRACE(exported.function);
    const fs::path path = m_folder / (std::string(exported.function) + ".txt");
    // The temporary stream closes at the end of the statement, before the export starts. Its 49
    // characters exceed the longest expected content, 35, so an export that did not truncate would
    // leave a visible tail.
    std::ofstream(path) << "an older and longer file that the export replaces";
    ASSERT_EQ(exported.call("sim://device", path.c_str()), 0);
    EXPECT_EQ(Content(path), std::string(exported.function) + " sim://device\n");
    EXPECT_EQ((fs::status(path).permissions() & fs::perms::others_read), fs::perms::others_read)
        << "an ordinary file, not the temporary file's private mode";
  }
  // One file for each of the four exports; anything more would be a leftover.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 4) << "no temporary file stays";
}

TEST_F(ExportTest, ExportsThatCannotWriteLeaveNothingAndSayWhy) {
  const struct {
    const char* url;
    std::string path;
    unsigned error;
  } cases[] = {
      {"sim://device", (m_folder / "missing" / "log.txt").string(), MX_SIM_FILE_ERROR},
      {"sim://device", (m_folder / "").string(), MX_SIM_FILE_ERROR},
      {"sim://device", "", MX_SIM_BAD_ARGUMENT},
      {"http://192.0.2.1/", (m_folder / "log.txt").string(), MX_SIM_BAD_ADDRESS},
  };
  for (const auto& c : cases) {
    for (const ExportCase& exported : kExports) {
      SCOPED_TRACE(std::string(exported.function) + " to '" + c.path + "'");
      EXPECT_EQ(exported.call(c.url, c.path.c_str()), -1);
      // Read right after the failing call, before another engine call can change the last error.
      EXPECT_EQ(MX_GetLastError(), c.error);
    }
  }
  EXPECT_TRUE(fs::is_empty(m_folder));
}

TEST_F(ExportTest, TheImportReadsTheWholeFileOrTellsWhyNot) {
  const fs::path path = m_folder / "config.bin";
  // 70000 bytes are more than 64 KiB, so a single read of that size would fall short of the
  // expected count.
  std::ofstream(path, std::ios::binary) << std::string(70000, 'c');
  ASSERT_EQ(MX_ImportDeviceConfig("sim://device", "", path.c_str()), 0);
  EXPECT_EQ(MXSim_GetImportCount(), 1u);
  EXPECT_EQ(MXSim_GetImportedBytes(), 70000u);
  EXPECT_EQ(ImportError(), "");

  const fs::path missing = m_folder / "missing.bin";
  // A folder is tried as well because on POSIX systems opening one for reading can succeed and
  // only the read fails.
  for (const char* unreadable : {missing.c_str(), m_folder.c_str()}) {
    SCOPED_TRACE(unreadable);
    EXPECT_EQ(MX_ImportDeviceConfig("sim://device", "", unreadable), -1);
    EXPECT_EQ(MX_GetLastError(), MX_SIM_FILE_ERROR);
    EXPECT_EQ(ImportError(), std::string("cannot read the file ") + unreadable);
  }
  EXPECT_EQ(MX_ImportDeviceConfig("http://192.0.2.1/", "", path.c_str()), -1);
  EXPECT_EQ(MX_GetLastError(), MX_SIM_BAD_ADDRESS);
  // Neither the unreadable files nor the refused address counted as an import.
  EXPECT_EQ(MXSim_GetImportCount(), 1u);

  ASSERT_EQ(MX_ImportDeviceConfig("sim://device", "", path.c_str()), 0);
  EXPECT_EQ(ImportError(), "") << "a successful import empties the text";
  // The byte count is a running total: 70000 from each of the two successful imports, nothing from
  // the failed ones.
  EXPECT_EQ(MXSim_GetImportedBytes(), 140000u);
}

}  // namespace
