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

namespace {

namespace fs = std::filesystem;

using namespace files_fixture;

// An answer is prepared although no dialog may open: if the address were checked too late, the
// call would find a path and reach the engine. The import is held to the same rule.
TEST_F(LensBridgeFilesTest, AnExportWithoutAnAddressAsksNothing) {
  m_dialogs.Choose(FileNamed("device.txt"));
  // The cast gives both list entries the type const char*; a bare nullptr beside "" would leave
  // the loop's list without a common type.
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

// A relative path from either dialog would be written in the browser's working folder: the export
// answers as a cancel does.
TEST_F(LensBridgeFilesTest, ARelativeChosenPathIsNoChoice) {
  // The same relative answer goes through both dialog routes, two exports each, so the Safari
  // round accounts for the two clients counted at the end.
  const char* relative = "relative-export.txt";
  const std::function<int(CLensBridge&)> exports[] = {
      [](CLensBridge& b) { return b.ExportDeviceLog(kDevice, nullptr, 0); },
      [](CLensBridge& b) { return b.ExportDeviceConfig(kDevice, "cfg", "", 0); },
  };
  for (const char* agent : {"Mozilla/5.0 Firefox/50.0", kSafari}) {
    SCOPED_TRACE(agent);
    CPluginManager::GetInstance()->SetUserAgent(agent);
    for (const auto& run : exports) {
      m_dialogs.Choose(relative);
      EXPECT_EQ(run(m_bridge), 1);
      EXPECT_EQ(GetPluginLastError(), kEarlierCode);
    }
  }
  EXPECT_EQ(m_dialogs.ClientsStarted().size(), 2u) << "the client's answer is checked too";
  EXPECT_TRUE(ExportCalls().empty());
  EXPECT_FALSE(fs::exists(relative));
  // Removes what a failing run would leave in the working folder, so that the next run does not
  // start with the file present.
  fs::remove(relative);
}

TEST_F(LensBridgeFilesTest, TheImportSendsThePagesFileOrTheChosenOne) {
  const std::string config = FileNamed("config.bin");
  std::ofstream(config) << "configuration";
  EXPECT_EQ(m_bridge.ImportDeviceConfig(kDevice, "s", config.c_str(), 0), 0);
  EXPECT_TRUE(m_dialogs.panelsAsked.empty()) << "a page path needs no dialog";

  // A cancelled import gives 1 and keeps the code, as a cancelled export does. The panel also
  // shows the defaults: files only, starting in the home folder.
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
  // Two imports reached the engine, one from the page's path and one from the dialog. The file
  // holds 13 bytes, hence 26; the cancelled call in between adds nothing.
  EXPECT_EQ(MXSim_GetImportCount(), 2u);
  EXPECT_EQ(MXSim_GetImportedBytes(), 26u);
  EXPECT_EQ(m_bridge.GetIpcImportErrorInfo(), "");

  // The path is passed on although the file does not exist: the engine reports the failure, the
  // call counts as the third import, and the error text names the path.
  const std::string missing = FileNamed("missing.bin");
  m_dialogs.Choose(missing);
  EXPECT_EQ(m_bridge.ImportDeviceConfig(kDevice, "s", "", 0), -1);
  EXPECT_EQ(GetPluginLastError(), MX_SIM_FILE_ERROR);
  EXPECT_EQ(m_bridge.GetIpcImportErrorInfo(), "cannot read the file " + missing);
  const std::vector<std::string> imports = CallsOf("MX_ImportDeviceConfig");
  ASSERT_EQ(imports.size(), 3u);
  EXPECT_EQ(imports[2], "MX_ImportDeviceConfig(\"sim://device\", \"s\", \"" + missing + "\")");
}

// Three calls leave three panels, in call order. An empty start folder falls back to the home
// folder, and a cancel returns an empty string without touching the code.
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
  EXPECT_NE(clients[0].arguments.at(2).find("<OpenType>0</OpenType><Directory>/start</Directory>"), std::string::npos);
}

}  // namespace
