/*
 * Starts uploads with an empty file name, which makes the bridge ask the user through a file
 * panel. The scripted dialogs first cancel and then choose a file, and the engine's log shows
 * whether an upload was sent and with which path.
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

// The asynchronous upload's file, which the page names or the user chooses.

namespace {

namespace fs = std::filesystem;

using namespace files_fixture;

TEST_F(LensBridgeFilesTest, AnUploadWithoutAFileSendsTheChosenOne) {
  const std::string file = FileNamed("upload.bin");
  std::ofstream(file) << "upload";
  m_dialogs.Cancel();
  EXPECT_EQ(m_bridge.StartAsynUpload(kDevice, "", "", "", 0), -1);
  // Cancelling is no error: the call returns -1, but the earlier error code stays.
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
  EXPECT_TRUE(CallsOf("MX_StartAsynUpload").empty());

  m_dialogs.Choose(file);
  EXPECT_EQ(m_bridge.StartAsynUpload("sim://device?pause=0", "", "", "", 0), 0);
  const std::vector<std::string> uploads = CallsOf("MX_StartAsynUpload");
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_NE(uploads[0].find("\"" + file + "\""), std::string::npos) << uploads[0];
  // One panel for the cancelled call and one for the chosen file; the refused third call must not
  // add another.
  ASSERT_EQ(m_dialogs.panelsAsked.size(), 2u);
  EXPECT_TRUE(m_dialogs.panelsAsked[1].canChooseFiles);

  EXPECT_EQ(m_bridge.StartAsynUpload(kDevice, "", "", "", 0), -1) << "one upload at a time, no dialog";
  EXPECT_EQ(m_dialogs.panelsAsked.size(), 2u);
  EXPECT_EQ(m_bridge.StopAsynUpload(), 0);
}

}  // namespace
