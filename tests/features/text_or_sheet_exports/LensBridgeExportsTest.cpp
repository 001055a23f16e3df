/*
 * Runs the log, report and configuration exports with scripted dialog choices and checks the
 * result, the last error, the engine call and the file types offered. The first test goes through
 * a table of cases in the browser's process; the second repeats the exports under a Safari user
 * agent, where a separate dialog client is started unless the page gives a path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LensBridgeFilesFixture.h"

// The exports where TEXT_OR_SHEET_EXPORTS is built: logs and reports as text or spreadsheet files,
// typed by the chosen name, and a configuration under any name, the page's suggested in the
// browser's process.

namespace {

using namespace files_fixture;

// The suffix decides the type in either letter case: .txt passes 0 to the engine and .xls passes
// 1, while any other name is refused with -1 and no engine call. A cancelled dialog returns 1 and
// leaves the last error alone. Free space must reach 16777216 bytes (16 MiB); one byte less is
// refused.
TEST_F(LensBridgeFilesTest, TheChosenNameTypesALogOrReportAndAConfigurationMayHaveAnyName) {
  const std::vector<std::string> logTypes{"txt", "xls"};
  const std::string logCall = "MX_ExportDeviceLog(\"sim://device\", \"PATH\", ";
  const std::string configCall = "MX_ExportDeviceConfig(\"sim://device\", \"cfg\", \"PATH\")";
  // clang-format off
  const ExportCase cases[] = {
      {"a.txt", Log, "a.txt", kPlenty, 0, kEarlierCode, logCall + "0)", logTypes, ""},
      {"A.XLS", Log, "A.XLS", kPlenty, 0, kEarlierCode, logCall + "1)", logTypes, ""},
      {"a.csv", Log, "a.csv", kPlenty, -1, kEarlierCode, "", logTypes, ""},
      {"a name without a suffix", Log, "txt", kPlenty, -1, kEarlierCode, "", logTypes, ""},
      {"cancelled", Log, "", kPlenty, 1, kEarlierCode, "", logTypes, ""},
      {"16777215 free", Log, "small.txt", 16777215, -1, PLUGIN_ERROR_NO_SPACE, "", logTypes, ""},
      {"16777216 free", Log, "room.xls", 16777216, 0, kEarlierCode, logCall + "1)", logTypes, ""},
#if LB_FEATURE_REPORT_EXPORT
      {"report.xls, the page's type not used", Report("report.txt", 0), "report.xls", kPlenty, 0, kEarlierCode, R"(MX_ExportReport("sim://device", "PATH", 1))", logTypes, "report.txt"},
      {"report.csv", Report(nullptr, 1), "report.csv", kPlenty, -1, kEarlierCode, "", logTypes, ""},
#endif
      {"configuration", Config("cfg", "", 1), "config.bin", kPlenty, 0, kEarlierCode, configCall, {}, ""},
      {"configuration, 16777215 free", Config("cfg", nullptr, 0), "config.xls", 16777215, -1, PLUGIN_ERROR_NO_SPACE, "", {}, ""},
      {"configuration cancelled", Config("cfg", "", 0), "", kPlenty, 1, kEarlierCode, "", {}, ""},
      {"page path suggested", Config("cfg", "/tmp/page.cfg", 1), "chosen.cfg", kPlenty, 0, kEarlierCode, configCall, {}, "/tmp/page.cfg"},
  };
  // clang-format on
  CheckExports(cases);
}

TEST_F(LensBridgeFilesTest, InSafariTheDialogsRunInTheClientExceptForAPagePath) {
  // The user agent has to be set before the exports, as it decides where the dialog runs.
  CPluginManager::GetInstance()->SetUserAgent(kSafari);
  const std::string log = FileNamed("device log.XLS");
  m_dialogs.Choose(log);
  EXPECT_EQ(Log(m_bridge), 0);
  EXPECT_EQ(CallsOf("MX_ExportDeviceLog").at(0), "MX_ExportDeviceLog(\"sim://device\", \"" + log + "\", 1)");
  std::vector<DialogClientRecord> clients = m_dialogs.ClientsStarted();
  ASSERT_EQ(clients.size(), 1u);
  EXPECT_NE(
      clients[0].arguments.at(2).find("<FileTypeList><FileType>txt</FileType><FileType>xls</FileType></FileTypeList>"),
      std::string::npos)
      << clients[0].arguments.at(2);

  EXPECT_EQ(m_bridge.ExportDeviceConfig(kDevice, "", "", 0), 0);
  clients = m_dialogs.ClientsStarted();
  // The list keeps the client of the log export, so the one for the configuration is at index 1.
  ASSERT_EQ(clients.size(), 2u);
  EXPECT_EQ(clients[1].arguments.at(2).find("FileType"), std::string::npos) << "any type";

  CheckNamedConfigurationInProcess("/tmp/page.cfg");
}

}  // namespace
