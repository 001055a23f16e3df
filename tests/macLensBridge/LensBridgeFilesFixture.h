#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "DialogClientFixture.h"
#include "LensBridge.h"
#include "PageCallRecorder.h"
#include "PluginError.h"
#include "base/DatedPathSources.h"

namespace files_fixture {

inline constexpr const char* kDevice = "sim://device";
inline constexpr unsigned kEarlierCode = 4242;
inline constexpr const char* kSafari =
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_9) AppleWebKit/537 Version/7.0 Safari/537";
inline constexpr uint64_t kPlenty = uint64_t{1} << 40;

inline std::string Content(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// The exports the tables run against the device: the log, and a configuration and a report of the
// given names and type.
inline int Log(CLensBridge& bridge) { return bridge.ExportDeviceLog(kDevice, nullptr, 0); }
inline std::function<int(CLensBridge&)> Config(const char* config, const char* path, int type) {
  return [=](CLensBridge& bridge) { return bridge.ExportDeviceConfig(kDevice, config, path, type); };
}
#if LB_FEATURE_REPORT_EXPORT
inline std::function<int(CLensBridge&)> Report(const char* name, int type) {
  return [=](CLensBridge& bridge) { return bridge.ExportReport(kDevice, name, type); };
}
#endif

// One export of a table: what runs, what the user chooses and how much room there is, and what
// follows.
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

}  // namespace files_fixture

// One instance against the stand-in engine, with dialogs answered by the test, a files folder in
// a scratch folder, plenty of free space, a browser that is not Safari and a last-error code set
// before each case.
class LensBridgeFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_engine.started());
    std::filesystem::create_directories(FilesFolder());
    CPluginManager::GetInstance()->SetUserAgent("Mozilla/5.0 Firefox/50.0");
    SetPluginLastError(files_fixture::kEarlierCode);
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

  // Runs each case with its dialog in the browser's process: the result, the code, the engine's
  // call, the file written and the dialog asked.
  void CheckExports(std::span<const files_fixture::ExportCase> cases) {
    for (const files_fixture::ExportCase& c : cases) {
      SCOPED_TRACE(c.what);
      const std::string path = FileNamed(c.chosen);
      if (c.chosen.empty()) {
        m_dialogs.Cancel();
      } else {
        m_dialogs.Choose(path);
      }
      m_dialogs.panelsAsked.clear();
      DatedPathSources::freeBytes = c.freeBytes;
      SetPluginLastError(files_fixture::kEarlierCode);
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
      EXPECT_EQ(std::filesystem::is_regular_file(path), c.result == 0) << path;
      if (c.result == 0) {
        EXPECT_EQ(files_fixture::Content(path), calls.at(0).substr(0, calls.at(0).find('(')) + " sim://device\n");
      }
      ASSERT_EQ(m_dialogs.panelsAsked.size(), 1u);
      EXPECT_FALSE(m_dialogs.panelsAsked[0].open);
      EXPECT_EQ(m_dialogs.panelsAsked[0].allowedFileTypes, c.types);
      EXPECT_EQ(m_dialogs.panelsAsked[0].nameFieldValue, c.suggested);
    }
    EXPECT_TRUE(m_dialogs.ClientsStarted().empty()) << "not Safari: every dialog in the browser's process";
  }

  // In Safari too, a configuration export named by the page suggests the name in the browser's
  // process, offering any type, and the chosen file is written.
  void CheckNamedConfigurationInProcess(const char* name) {
    const std::size_t clients = m_dialogs.ClientsStarted().size();
    const std::string chosen = FileNamed("chosen.cfg");
    m_dialogs.Choose(chosen);
    m_dialogs.panelsAsked.clear();
    EXPECT_EQ(m_bridge.ExportDeviceConfig(files_fixture::kDevice, "", name, 0), 0);
    EXPECT_TRUE(std::filesystem::exists(chosen));
    EXPECT_EQ(m_dialogs.ClientsStarted().size(), clients) << "no dialog client for a named configuration";
    ASSERT_EQ(m_dialogs.panelsAsked.size(), 1u);
    EXPECT_EQ(m_dialogs.panelsAsked[0].nameFieldValue, name);
    EXPECT_TRUE(m_dialogs.panelsAsked[0].allowedFileTypes.empty());
  }

  DatedPathSources m_space;
  DialogClientFixture m_dialogs;
  PageCallRecorder m_page;
  EngineSession m_engine;
  NPP_t m_npp{};
  CLensBridge m_bridge{&m_npp};
};
