#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DialogClientFixture.h"
#include "FileHelpers.h"
#include "LensBridge.h"
#include "PageCallRecorder.h"
#include "PluginError.h"
#include "Workspace.h"
#include "base/DatedPathSources.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDevice = "sim://device";
constexpr unsigned kEarlierCode = 4242;
constexpr const char* kSafari = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_9) AppleWebKit/537 Version/7.0 Safari/537";

std::string Content(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// One instance against the stand-in engine, with dialogs answered by the test, a files folder in
// a scratch folder, plenty of free space, a browser that is not Safari and a last-error code set
// before each case.
class LensBridgeFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_engine.started());
    fs::create_directories(FilesFolder());
    CPluginManager::GetInstance()->SetUserAgent("Mozilla/5.0 Firefox/50.0");
    SetPluginLastError(kEarlierCode);
  }
  void TearDown() override {
    m_bridge.Shutdown();
    CPluginManager::GetInstance()->SetUserAgent("");
  }

  std::string FilesFolder() const { return m_dialogs.Scratch() + "/files"; }
  std::string FileNamed(const std::string& name) const { return FilesFolder() + "/" + name; }
  static std::vector<std::string> CallsOf(const char* prefix) { return EngineSession::CallsOf(prefix); }
  static std::vector<std::string> ExportCalls() {
    std::vector<std::string> calls;
    for (const char* function : {"MX_ExportDeviceLog", "MX_ExportDeviceConfig", "MX_ExportReport", "MX_ExportFile"}) {
      for (const std::string& call : CallsOf(function)) calls.push_back(call);
    }
    return calls;
  }

  DatedPathSources m_space;
  DialogClientFixture m_dialogs;
  PageCallRecorder m_page;
  EngineSession m_engine;
  NPP_t m_npp{};
  CLensBridge m_bridge{&m_npp};
};

struct ExportCase {
  const char* what;
  std::function<int(CLensBridge&)> run;
  // The name chosen in the files folder; empty: the dialog is cancelled.
  std::string chosen;
  uint64_t freeBytes;
  int result;
  unsigned code;
  // The engine's call with PATH for the chosen path; empty: none.
  std::string engineCall;
  std::vector<std::string> types;
  std::string suggested;
};

TEST_F(LensBridgeFilesTest, ExportsWriteTheChosenFileWhenThereIsRoomAndTheNameFits) {
  constexpr uint64_t kPlenty = uint64_t{1} << 40;
  const std::vector<std::string> txt{"txt"};
  const std::vector<std::string> xls{"xls"};
  const ExportCase cases[] = {
      {"log", [](CLensBridge& b) { return b.ExportDeviceLog(kDevice, nullptr, 0); }, "device.txt", kPlenty, 0,
       kEarlierCode, "MX_ExportDeviceLog(\"sim://device\", \"PATH\", 0)", txt, ""},
      {"log.TXT", [](CLensBridge& b) { return b.ExportDeviceLog(kDevice, nullptr, 0); }, "log.TXT", kPlenty, 0,
       kEarlierCode, "MX_ExportDeviceLog(\"sim://device\", \"PATH\", 0)", txt, ""},
      {"log cancelled", [](CLensBridge& b) { return b.ExportDeviceLog(kDevice, nullptr, 0); }, "", kPlenty, 1,
       kEarlierCode, "", txt, ""},
#if LB_FEATURE_REPORT_EXPORT
      {"report.csv", [](CLensBridge& b) { return b.ExportReport(kDevice, "report.txt", 7); }, "report.csv", kPlenty,
       -1, kEarlierCode, "", txt, "report.txt"},
      {"report, 16777215 free", [](CLensBridge& b) { return b.ExportReport(kDevice, "", 0); }, "report.txt",
       16777215, -1, PLUGIN_ERROR_NO_SPACE, "", txt, ""},
      {"report, 16777216 free", [](CLensBridge& b) { return b.ExportReport(kDevice, "", 0); }, "report.txt",
       16777216, 0, kEarlierCode, "MX_ExportReport(\"sim://device\", \"PATH\", 0)", txt, ""},
#endif
      {"configuration", [](CLensBridge& b) { return b.ExportDeviceConfig(kDevice, "cfg", "", 0); }, "config.xls",
       kPlenty, 0, kEarlierCode, "MX_ExportDeviceConfig(\"sim://device\", \"cfg\", \"PATH\")", xls, ""},
      {"named configuration", [](CLensBridge& b) { return b.ExportDeviceConfig(kDevice, "", "cfg.bin", 0); },
       "cfg.bin", kPlenty, 0, kEarlierCode, "MX_ExportDeviceConfig(\"sim://device\", \"\", \"PATH\")", {}, "cfg.bin"},
      {"named configuration of type 1",
       [](CLensBridge& b) { return b.ExportDeviceConfig(kDevice, "", "cfg.xls", 1); }, "", kPlenty, 1, kEarlierCode,
       "", xls, "cfg.xls"},
#if LB_FEATURE_FILE_EXPORT
      {"file", [](CLensBridge& b) { return b.ExportFile(kDevice, "a", "b", 1, 2); }, "any.bin", kPlenty, 0,
       kEarlierCode, "MX_ExportFile(\"sim://device\", \"a\", \"PATH\", \"b\", 1, 2)", {}, ""},
      {"file into a missing folder", [](CLensBridge& b) { return b.ExportFile(kDevice, "a", "b", 1, 2); },
       "missing/any.bin", kPlenty, -1, MX_SIM_FILE_ERROR,
       "MX_ExportFile(\"sim://device\", \"a\", \"PATH\", \"b\", 1, 2)", {}, ""},
#endif
  };
  for (const ExportCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = FileNamed(c.chosen);
    if (c.chosen.empty()) {
      m_dialogs.Cancel();
    } else {
      m_dialogs.Choose(path);
    }
    m_dialogs.panelsAsked.clear();
    DatedPathSources::freeBytes = c.freeBytes;
    SetPluginLastError(kEarlierCode);
    MXSim_ClearCalls();

    EXPECT_EQ(c.run(m_bridge), c.result);
    EXPECT_EQ(GetPluginLastError(), c.code);
    const std::vector<std::string> calls = ExportCalls();
    if (c.engineCall.empty()) {
      EXPECT_TRUE(calls.empty());
    } else {
      std::string expected = c.engineCall;
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0], expected.replace(expected.find("PATH"), 4, path));
    }
    EXPECT_EQ(fs::is_regular_file(path), c.result == 0) << path;
    if (c.result == 0) {
      EXPECT_EQ(Content(path), calls.at(0).substr(0, calls.at(0).find('(')) + " sim://device\n");
    }
    ASSERT_EQ(m_dialogs.panelsAsked.size(), 1u);
    EXPECT_FALSE(m_dialogs.panelsAsked[0].open);
    EXPECT_EQ(m_dialogs.panelsAsked[0].allowedFileTypes, c.types);
    EXPECT_EQ(m_dialogs.panelsAsked[0].nameFieldValue, c.suggested);
  }
  EXPECT_TRUE(m_dialogs.ClientsStarted().empty()) << "not Safari: every dialog in the browser's process";
}

TEST_F(LensBridgeFilesTest, AnExportWithoutAnAddressAsksNothing) {
  m_dialogs.Choose(FileNamed("device.txt"));
  for (const char* url : {"", static_cast<const char*>(nullptr)}) {
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.ExportDeviceLog(url, nullptr, 0), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.ImportDeviceConfig(url, "", "", 0), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  }
  EXPECT_TRUE(m_dialogs.panelsAsked.empty());
  EXPECT_TRUE(ExportCalls().empty());
}

TEST_F(LensBridgeFilesTest, InSafariTheDialogsRunInTheClientExceptForANamedConfiguration) {
  CPluginManager::GetInstance()->SetUserAgent(kSafari);
  const std::string log = FileNamed("device log.txt");
  m_dialogs.Choose(log);
  EXPECT_EQ(m_bridge.ExportDeviceLog(kDevice, nullptr, 0), 0);
  EXPECT_EQ(Content(log), "MX_ExportDeviceLog sim://device\n");
  std::vector<DialogClientRecord> clients = m_dialogs.ClientsStarted();
  ASSERT_EQ(clients.size(), 1u);
  EXPECT_NE(clients[0].arguments.at(2).find("<FileTypeList><FileType>txt</FileType></FileTypeList>"),
            std::string::npos);

  EXPECT_EQ(m_bridge.ExportDeviceConfig(kDevice, "", "", 0), 0);
  clients = m_dialogs.ClientsStarted();
  ASSERT_EQ(clients.size(), 2u);
  EXPECT_NE(clients[1].arguments.at(2).find("<FileType>xls</FileType>"), std::string::npos);

  const std::string named = FileNamed("cfg.bin");
  m_dialogs.Choose(named);
  EXPECT_EQ(m_bridge.ExportDeviceConfig(kDevice, "", "cfg.bin", 0), 0);
  EXPECT_TRUE(fs::exists(named));
  EXPECT_EQ(m_dialogs.ClientsStarted().size(), 2u) << "the named export shows its name in process";
  ASSERT_EQ(m_dialogs.panelsAsked.size(), 1u);
  EXPECT_EQ(m_dialogs.panelsAsked[0].nameFieldValue, "cfg.bin");
  EXPECT_TRUE(m_dialogs.panelsAsked[0].allowedFileTypes.empty());

#if LB_FEATURE_FILE_EXPORT
  SetPluginLastError(kEarlierCode);
  m_dialogs.Answer({DialogClientAnswer::Kind::Exit, "", 0});
  EXPECT_EQ(m_bridge.ExportFile(kDevice, "", "", 0, 0), 1) << "a client that ends without a reply cancels";
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
  EXPECT_TRUE(DialogClientFixture::HasNoChild());
#endif
}

TEST_F(LensBridgeFilesTest, TheImportSendsThePagesFileOrTheChosenOne) {
  const std::string config = FileNamed("config.bin");
  std::ofstream(config) << "configuration";
  EXPECT_EQ(m_bridge.ImportDeviceConfig(kDevice, "s", config.c_str(), 0), 0);
  EXPECT_TRUE(m_dialogs.panelsAsked.empty()) << "a page path needs no dialog";

  m_dialogs.Cancel();
  EXPECT_EQ(m_bridge.ImportDeviceConfig(kDevice, "s", "", 0), 1);
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
  ASSERT_EQ(m_dialogs.panelsAsked.size(), 1u);
  EXPECT_TRUE(m_dialogs.panelsAsked[0].open);
  EXPECT_TRUE(m_dialogs.panelsAsked[0].canChooseFiles);
  EXPECT_FALSE(m_dialogs.panelsAsked[0].canChooseDirectories);
  EXPECT_EQ(m_dialogs.panelsAsked[0].directory, GetUserHomePath());

  m_dialogs.Choose(config);
  EXPECT_EQ(m_bridge.ImportDeviceConfig(kDevice, "s", "", 0), 0);
  EXPECT_EQ(MXSim_GetImportCount(), 2u);
  EXPECT_EQ(MXSim_GetImportedBytes(), 26u);
  EXPECT_EQ(m_bridge.GetIpcImportErrorInfo(), "");

  const std::string missing = FileNamed("missing.bin");
  m_dialogs.Choose(missing);
  EXPECT_EQ(m_bridge.ImportDeviceConfig(kDevice, "s", "", 0), -1);
  EXPECT_EQ(GetPluginLastError(), MX_SIM_FILE_ERROR);
  EXPECT_EQ(m_bridge.GetIpcImportErrorInfo(), "cannot read the file " + missing);
  const std::vector<std::string> imports = CallsOf("MX_ImportDeviceConfig");
  ASSERT_EQ(imports.size(), 3u);
  EXPECT_EQ(imports[2], "MX_ImportDeviceConfig(\"sim://device\", \"s\", \"" + missing + "\")");
}

TEST_F(LensBridgeFilesTest, TheFileBrowserChoosesFoldersForType0AndFilesOtherwise) {
  m_dialogs.Choose("/chosen/thing");
  EXPECT_EQ(m_bridge.OpenFileBrowser(0, ""), "/chosen/thing");
  EXPECT_EQ(m_bridge.OpenFileBrowser(2, "/start/here"), "/chosen/thing");
  m_dialogs.Cancel();
  EXPECT_EQ(m_bridge.OpenFileBrowser(1, nullptr), "");
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
  ASSERT_EQ(m_dialogs.panelsAsked.size(), 3u);
  EXPECT_TRUE(m_dialogs.panelsAsked[0].canChooseDirectories);
  EXPECT_FALSE(m_dialogs.panelsAsked[0].canChooseFiles);
  EXPECT_EQ(m_dialogs.panelsAsked[0].directory, GetUserHomePath());
  EXPECT_FALSE(m_dialogs.panelsAsked[1].canChooseDirectories);
  EXPECT_TRUE(m_dialogs.panelsAsked[1].canChooseFiles);
  EXPECT_EQ(m_dialogs.panelsAsked[1].directory, "/start/here");

  CPluginManager::GetInstance()->SetUserAgent(kSafari);
  m_dialogs.Choose("/chosen/in/client");
  EXPECT_EQ(m_bridge.OpenFileBrowser(0, "/start"), "/chosen/in/client");
  const std::vector<DialogClientRecord> clients = m_dialogs.ClientsStarted();
  ASSERT_EQ(clients.size(), 1u);
  EXPECT_NE(clients[0].arguments.at(2).find("<OpenType>0</OpenType><Directory>/start</Directory>"),
            std::string::npos);
}

#if LB_FEATURE_ASYNC_UPLOAD
TEST_F(LensBridgeFilesTest, AnUploadWithoutAFileSendsTheChosenOne) {
  const std::string file = FileNamed("upload.bin");
  std::ofstream(file) << "upload";
  m_dialogs.Cancel();
  EXPECT_EQ(m_bridge.StartAsynUpload(kDevice, "", "", "", 0), -1);
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
  EXPECT_TRUE(CallsOf("MX_StartAsynUpload").empty());

  m_dialogs.Choose(file);
  EXPECT_EQ(m_bridge.StartAsynUpload("sim://device?pause=0", "", "", "", 0), 0);
  const std::vector<std::string> uploads = CallsOf("MX_StartAsynUpload");
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_NE(uploads[0].find("\"" + file + "\""), std::string::npos) << uploads[0];
  ASSERT_EQ(m_dialogs.panelsAsked.size(), 2u);
  EXPECT_TRUE(m_dialogs.panelsAsked[1].canChooseFiles);

  EXPECT_EQ(m_bridge.StartAsynUpload(kDevice, "", "", "", 0), -1) << "one upload at a time, no dialog";
  EXPECT_EQ(m_dialogs.panelsAsked.size(), 2u);
  EXPECT_EQ(m_bridge.StopAsynUpload(), 0);
}
#endif

// A folder opener that notes each path it is given, each ended by a zero byte.
class OpenDirectoryTest : public LensBridgeFilesTest {
 protected:
  void SetUp() override {
    LensBridgeFilesTest::SetUp();
    const std::string opener = m_dialogs.Scratch() + "/opener";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\0' \"$@\" >> \"$0.opened\"\n";
    fs::permissions(opener, fs::perms::owner_all);
    appkit::Workspace::setOpener(opener);
  }
  void TearDown() override {
    appkit::Workspace::setOpener("");
    LensBridgeFilesTest::TearDown();
  }
  std::vector<std::string> Opened() const {
    std::ifstream record(m_dialogs.Scratch() + "/opener.opened", std::ios::binary);
    std::vector<std::string> opened;
    for (std::string path; std::getline(record, path, '\0');) opened.push_back(path);
    return opened;
  }
};

TEST_F(OpenDirectoryTest, OnlyAnExistingFolderOpensAsItsOwnAbsolutePath) {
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
    const std::vector<std::string> before = Opened();
    EXPECT_EQ(m_bridge.OpenDirectory(c.given.c_str()), 0);
    std::vector<std::string> expected = before;
    if (c.opened) expected.push_back(*c.opened);
    EXPECT_EQ(Opened(), expected);
  }
  EXPECT_EQ(m_bridge.OpenDirectory(nullptr), 0);
  EXPECT_FALSE(fs::exists(base + "/ran")) << "nothing of a name runs";
  EXPECT_FALSE(fs::exists("ran"));
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
}

TEST_F(OpenDirectoryTest, BackslashesAreTakenAsSlashes) {
  const std::string base = fs::canonical(FilesFolder()).string();
  fs::create_directories(base + "/C:/Users/x");
  const fs::path saved = fs::current_path();
  fs::current_path(base);
  EXPECT_EQ(m_bridge.OpenDirectory("C:\\Users\\x"), 0);
  fs::current_path(saved);
  EXPECT_EQ(Opened(), (std::vector<std::string>{base + "/C:/Users/x"}));
}

}  // namespace
