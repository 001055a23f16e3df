// Replaced in the editions with TEXT_OR_SHEET_EXPORTS by
// tests/features/text_or_sheet_exports/LensBridgeExportsTest.cpp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LensBridgeFilesFixture.h"

// The camera edition's exports: logs and reports as text files, a configuration as a spreadsheet
// or under the page's name, and the page's file export.

namespace {

using namespace files_fixture;

// The engine takes the chosen path between "a" and "b", with 1 and 2 last, so four different
// values show up two arguments that are swapped on the way.
int File(CLensBridge& bridge) { return bridge.ExportFile(kDevice, "a", "b", 1, 2); }

// CheckExports answers the dialog with each row's third column and replaces PATH with the full
// path before it compares the engine's call. A cancel gives 1 and keeps the earlier code. The room
// is checked before the engine is called: 16777215 free bytes fail with PLUGIN_ERROR_NO_SPACE and
// no call, one byte more lets the report through. A name that does not fit, such as report.csv,
// gives -1 but also keeps the earlier code.
TEST_F(LensBridgeFilesTest, ExportsWriteTheChosenFileWhenThereIsRoomAndTheNameFits) {
  const std::vector<std::string> txt{"txt"};
  const std::vector<std::string> xls{"xls"};
  const std::string logCall = R"(MX_ExportDeviceLog("sim://device", "PATH", 0))";
  const std::string fileCall = R"(MX_ExportFile("sim://device", "a", "PATH", "b", 1, 2))";
  // clang-format off
  const ExportCase cases[] = {
      {"log", Log, "device.txt", kPlenty, 0, kEarlierCode, logCall, txt, ""},
      {"log.TXT", Log, "log.TXT", kPlenty, 0, kEarlierCode, logCall, txt, ""},
      {"log cancelled", Log, "", kPlenty, 1, kEarlierCode, "", txt, ""},
      {"report.csv", Report("report.txt", 7), "report.csv", kPlenty, -1, kEarlierCode, "", txt, "report.txt"},
      {"report, 16777215 free", Report("", 0), "report.txt", 16777215, -1, PLUGIN_ERROR_NO_SPACE, "", txt, ""},
      {"report, 16777216 free", Report("", 0), "report.txt", 16777216, 0, kEarlierCode, R"(MX_ExportReport("sim://device", "PATH", 0))", txt, ""},
      {"configuration", Config("cfg", "", 0), "config.xls", kPlenty, 0, kEarlierCode, R"(MX_ExportDeviceConfig("sim://device", "cfg", "PATH"))", xls, ""},
      {"named configuration", Config("", "cfg.bin", 0), "cfg.bin", kPlenty, 0, kEarlierCode, R"(MX_ExportDeviceConfig("sim://device", "", "PATH"))", {}, "cfg.bin"},
      {"named configuration of type 1", Config("", "cfg.xls", 1), "", kPlenty, 1, kEarlierCode, "", xls, "cfg.xls"},
      {"file", File, "any.bin", kPlenty, 0, kEarlierCode, fileCall, {}, ""},
      {"file into a missing folder", File, "missing/any.bin", kPlenty, -1, MX_SIM_FILE_ERROR, fileCall, {}, ""},
  };
  // clang-format on
  CheckExports(cases);
}

// Each dialog that runs in a client adds one record to ClientsStarted, so the expected count grows
// from 1 for the log to 2 for the unnamed configuration, and the named one must leave it at 2.
TEST_F(LensBridgeFilesTest, InSafariTheDialogsRunInTheClientExceptForANamedConfiguration) {
  CPluginManager::GetInstance()->SetUserAgent(kSafari);
  const std::string log = FileNamed("device log.txt");
  m_dialogs.Choose(log);
  EXPECT_EQ(m_bridge.ExportDeviceLog(kDevice, nullptr, 0), 0);
  EXPECT_EQ(Content(log), "MX_ExportDeviceLog sim://device\n");
  std::vector<DialogClientRecord> clients = m_dialogs.ClientsStarted();
  ASSERT_EQ(clients.size(), 1u);
  // The client's argument 2 is the XML request; the file types offered to the user are read from
  // there because no panel is asked in this process.
  EXPECT_NE(clients[0].arguments.at(2).find("<FileTypeList><FileType>txt</FileType></FileTypeList>"),
            std::string::npos);

  EXPECT_EQ(m_bridge.ExportDeviceConfig(kDevice, "", "", 0), 0);
  clients = m_dialogs.ClientsStarted();
  ASSERT_EQ(clients.size(), 2u);
  EXPECT_NE(clients[1].arguments.at(2).find("<FileType>xls</FileType>"), std::string::npos);

  CheckNamedConfigurationInProcess("cfg.bin");

  // The code is set again right before the call, so finding 4242 afterwards shows that this cancel
  // wrote none.
  SetPluginLastError(kEarlierCode);
  m_dialogs.Answer({DialogClientAnswer::Kind::Exit, "", 0});
  EXPECT_EQ(m_bridge.ExportFile(kDevice, "", "", 0, 0), 1) << "a client that ends without a reply cancels";
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
  EXPECT_TRUE(DialogClientFixture::HasNoChild());
}

}  // namespace
