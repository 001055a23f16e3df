/*
 * Checks how save and open panels turn the host's answer into a modal result and a filename. The
 * fixture registers an answerer that copies each request and replies with whatever answer holds at
 * that moment, so a test sets answer, calls runModal and then reads asked. Both kinds of panel use
 * the same registered answerer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SavePanel.h"

namespace appkit {
namespace {

// Answers every dialog with a fixed answer and keeps what it was asked.
class AnsweringHost : public ::testing::Test {
 protected:
  void SetUp() override {
    SavePanel::setAnswerer([this](const PanelRequest& request) {
      asked.push_back(request);
      return answer;
    });
  }
  // The answerer captures the fixture and is registered for the whole process. Left in place, it
  // would be called after the fixture is gone, and the test that needs no answerer would find one.
  void TearDown() override { SavePanel::setAnswerer(nullptr); }

  std::optional<std::string> answer;
  std::vector<PanelRequest> asked;
};

TEST_F(AnsweringHost, ASavePanelShowsWhatItWasToldAndTakesTheChosenPath) {
  Ref<SavePanel> panel = SavePanel::savePanel();
  panel->setNameFieldStringValue("report.txt");
  panel->setAllowedFileTypes({"txt", "xls"});
  panel->setDirectory("/home/user");
  panel->setCanCreateDirectories(true);
  answer = "/home/user/chosen.txt";
  EXPECT_EQ(panel->runModal(), ModalResponseOK);
  EXPECT_EQ(panel->filename(), "/home/user/chosen.txt");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_FALSE(asked[0].open);
  EXPECT_EQ(asked[0].nameFieldValue, "report.txt");
  EXPECT_EQ(asked[0].allowedFileTypes, (std::vector<std::string>{"txt", "xls"}));
  EXPECT_EQ(asked[0].directory, "/home/user");
  EXPECT_TRUE(asked[0].canCreateDirectories);

  // An empty optional is how the answerer reports a cancelled dialog.
  answer.reset();
  EXPECT_EQ(panel->runModal(), ModalResponseCancel);
  EXPECT_EQ(panel->filename(), "/home/user/chosen.txt") << "a cancel keeps the earlier choice";
}

TEST_F(AnsweringHost, AnOpenPanelChoosesFilesUntilToldOtherwise) {
  Ref<OpenPanel> panel = OpenPanel::openPanel();
  answer = "/data";
  EXPECT_EQ(panel->runModal(), ModalResponseOK);
  panel->setCanChooseFiles(false);
  panel->setCanChooseDirectories(true);
  EXPECT_EQ(panel->runModal(), ModalResponseOK);
  // One panel ran twice: asked[0] holds the defaults, asked[1] the changed settings. The copies
  // keep the first request unaffected by the later setters.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_TRUE(asked[0].open);
  EXPECT_TRUE(asked[0].canChooseFiles);
  EXPECT_FALSE(asked[0].canChooseDirectories);
  EXPECT_FALSE(asked[1].canChooseFiles);
  EXPECT_TRUE(asked[1].canChooseDirectories);
  EXPECT_EQ(panel->filename(), "/data");
}

TEST(SavePanelTest, WithoutAnAnswererEveryDialogIsCancelled) {
  Ref<SavePanel> panel = SavePanel::savePanel();
  EXPECT_EQ(panel->runModal(), ModalResponseCancel);
  EXPECT_EQ(panel->filename(), "");
}

}  // namespace
}  // namespace appkit
