/*
 * Runs save and open panels in both modes: mode 1 starts a separate dialog client and talks to it
 * over two pipes, mode 0 asks the platform's panel in this process. The fixture scripts the answer
 * beforehand, runModal returns 1 for a choice and 0 for none, and filename then tells what was
 * chosen. Out-of-process runs go through one helper that also checks for leftover processes and
 * descriptors. The remaining tests compare the exact text handed to the client and the settings
 * handed to the platform.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DialogClientFixture.h"
#include "FileHelpers.h"
#include "MyOpenPanel.h"

namespace {

using Kind = DialogClientAnswer::Kind;

constexpr const char* kSuggested = "suggested.txt";
constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
// A body naming a path, which only a reply that is taken makes the choice.
constexpr const char* kPathBody = "<Reply><FilePath>/late/choice.txt</FilePath></Reply>";

class MySavePanelTest : public ::testing::Test {
 protected:
  // Runs a save panel through the dialog client and checks what it leaves
  // behind: no child, no descriptor, and a client that held only its own.
  int RunOutOfProcess(appkit::Ref<MySavePanel> panel) {
    // Counted before the extra descriptor is opened and compared after it is closed, so that only
    // descriptors left by the panel can change the number.
    const std::size_t descriptorsBefore = DialogClientFixture::OpenDescriptorCount();
    const int leftOpen = dup(2);  // without close-on-exec, as a browser may leave one
    const int result = panel->runModal();
    close(leftOpen);
    EXPECT_TRUE(DialogClientFixture::HasNoChild()) << "the client is reaped";
    EXPECT_EQ(DialogClientFixture::OpenDescriptorCount(), descriptorsBefore) << "both pipes are closed";
    for (const DialogClientRecord& client : m_dialogs.ClientsStarted()) {
      // 0 to 2 are the standard streams, 3 and 4 the pipe ends. The descriptor duplicated above
      // must be missing from this list although it was open when the client started.
      EXPECT_EQ(client.descriptors, (std::vector<int>{0, 1, 2, 3, 4}));
      EXPECT_EQ(client.arguments.at(0), "3") << "its reply descriptor";
      EXPECT_EQ(client.arguments.at(1), "4") << "its request descriptor";
    }
    return result;
  }
  appkit::Ref<MySavePanel> ClientSavePanel() {
    appkit::Ref<MySavePanel> panel = MySavePanel::initWithMode(1);
    // A name set beforehand tells an untouched filename from one that a reply has replaced or
    // emptied.
    panel->setFilename(kSuggested);
    return panel;
  }
  // The dialog text the only client started was given.
  std::string OnlyClientArgument() {
    const std::vector<DialogClientRecord> clients = m_dialogs.ClientsStarted();
    EXPECT_EQ(clients.size(), 1u);
    // EXPECT_EQ does not end the function, so an empty list is handled here instead of being
    // indexed.
    return clients.empty() ? std::string() : clients[0].arguments.at(2);
  }

  DialogClientFixture m_dialogs;
};

// The number in each answer is the DataLen to claim, used by the DataLength kind. The last two
// fields are runModal's result and the filename afterwards.
struct ReplyCase {
  const char* what;
  DialogClientAnswer answer;
  int result;
  const char* filename;
};

TEST_F(MySavePanelTest, OnlyAReplyNamingAPathIsAChoice) {
  const std::string declared = std::string(kDeclaration) + kPathBody;
  // Only a complete, well-formed body with a non-empty FilePath gives 1, and the first of two
  // paths wins. An empty FilePath gives 0 but still clears the name, unlike a missing one. The
  // lengths probe both ends: 64 * 1024 + 1 = 65537 is one above the bound, and 0x80000000 read as
  // a signed 32-bit number is -2147483648. A length of 8 is refused even though a usable body
  // follows.
  const ReplyCase cases[] = {
      {"a path", {Kind::Choose, "/tmp/a & <b> 'c'.txt", 0}, 1, "/tmp/a & <b> 'c'.txt"},
      {"a declared body", {Kind::Body, declared, 0}, 1, "/late/choice.txt"},
      {"two paths", {Kind::Body, "<R><FilePath>/first</FilePath><FilePath>/second</FilePath></R>", 0}, 1, "/first"},
      {"a cancel", {Kind::Cancel, "", 0}, 0, kSuggested},
      {"an empty path", {Kind::Body, "<R><FilePath></FilePath></R>", 0}, 0, ""},
      {"no FilePath", {Kind::Body, "<R><Path>/x</Path></R>", 0}, 0, kSuggested},
      {"a cut body", {Kind::Body, "<R><FilePath>/x</FilePath></R", 0}, 0, kSuggested},
      {"a broken entity", {Kind::Body, "<R><FilePath>/x&bogus;</FilePath></R>", 0}, 0, kSuggested},
      {"DataLen 4", {Kind::DataLength, kPathBody, 4}, 0, kSuggested},
      {"DataLen 8 with a body behind", {Kind::DataLength, kPathBody, 8}, 0, kSuggested},
      {"DataLen above the bound", {Kind::DataLength, kPathBody, 64 * 1024 + 1}, 0, kSuggested},
      {"a huge DataLen", {Kind::DataLength, kPathBody, 0x7FFFFFFF}, 0, kSuggested},
      {"a negative DataLen", {Kind::DataLength, kPathBody, 0x80000000u}, 0, kSuggested},
      {"a client that exits", {Kind::Exit, "", 0}, 0, kSuggested},
      {"a client that closes its pipe", {Kind::ClosePipe, "", 0}, 0, kSuggested},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    m_dialogs.Answer(c.answer);
    appkit::Ref<MySavePanel> panel = ClientSavePanel();
    EXPECT_EQ(RunOutOfProcess(panel), c.result);
    EXPECT_EQ(panel->filename(), c.filename);
  }
  // The records add up over the loop, so this proves one client per case, the refused replies
  // included.
  EXPECT_EQ(m_dialogs.ClientsStarted().size(), std::size(cases));
  EXPECT_TRUE(m_dialogs.panelsAsked.empty()) << "no dialog in the browser's process";
}

TEST_F(MySavePanelTest, AClientThatCannotStartGivesNothingAndLeavesNoProcess) {
  // A path stands ready as the answer, so a result of 0 can only mean that no client was there to
  // give it.
  m_dialogs.Choose("/tmp/never.txt");
  m_dialogs.RemoveClient();
  appkit::Ref<MySavePanel> panel = ClientSavePanel();
  EXPECT_EQ(RunOutOfProcess(panel), 0);
  EXPECT_EQ(panel->filename(), kSuggested);

  // A relative path does not count as a plug-in folder, so there is no place to start a client
  // from.
  CPluginManager::GetInstance()->SetPluginPath("relative/folder");
  EXPECT_EQ(RunOutOfProcess(ClientSavePanel()), 0) << "no plug-in folder, no client";
  EXPECT_TRUE(m_dialogs.ClientsStarted().empty());
}

struct ArgumentCase {
  const char* what;
  appkit::Ref<MySavePanel> panel;
  std::string argument;
};

appkit::Ref<MySavePanel> SavePanelWith(const std::string& folder, const std::vector<std::string>& types) {
  appkit::Ref<MySavePanel> panel = MySavePanel::initWithMode(1);
  panel->setDirectory(folder);
  panel->setAllowedFileTypes(types);
  // The name is set but must not show up in the client's argument; the exact comparison of the
  // text would reveal it.
  panel->setFilename("not sent.txt");
  return panel;
}

// The open panel is handled through a MySavePanel reference, so the same helper can run both
// kinds. Type 0 picks folders, type 2 files.
appkit::Ref<MySavePanel> OpenPanelWith(const std::string& folder, unsigned type) {
  appkit::Ref<MySavePanel> panel = MyOpenPanel::initWithModeAndType(1, type);
  panel->setDirectory(folder);
  return panel;
}

TEST_F(MySavePanelTest, TheClientIsToldTheKindTheFolderAndTheTypes) {
  const std::string info = std::string(kDeclaration) + "<PannelInfo>";
  // PanelType is 0 for saving and 1 for opening. OpenType appears only for open panels and
  // FileTypeList only when types were given. The last case covers the five characters that XML
  // text has to escape.
  const ArgumentCase cases[] = {
      {"save, any type", SavePanelWith("/home/u", {}),
       info + "<PanelType>0</PanelType><Directory>/home/u</Directory></PannelInfo>"},
      {"save, txt and xls", SavePanelWith("/d", {"txt", "xls"}),
       info + "<PanelType>0</PanelType><Directory>/d</Directory><FileTypeList><FileType>txt</FileType>"
              "<FileType>xls</FileType></FileTypeList></PannelInfo>"},
      {"open folders", OpenPanelWith("/d", 0),
       info + "<PanelType>1</PanelType><OpenType>0</OpenType><Directory>/d</Directory></PannelInfo>"},
      {"open files", OpenPanelWith("/d", 2),
       info + "<PanelType>1</PanelType><OpenType>2</OpenType><Directory>/d</Directory></PannelInfo>"},
      {"a folder to escape", SavePanelWith("/a & <b> \"c\" 'd'", {}),
       info + "<PanelType>0</PanelType><Directory>/a &amp; &lt;b&gt; &quot;c&quot; &apos;d&apos;</Directory>"
              "</PannelInfo>"},
  };
  for (const ArgumentCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Records from earlier cases would make OnlyClientArgument find more than one client.
    m_dialogs.ForgetClients();
    EXPECT_EQ(RunOutOfProcess(c.panel), 0);
    EXPECT_EQ(OnlyClientArgument(), c.argument);
  }
}

TEST_F(MySavePanelTest, InProcessPanelsAreThePlatformsWithTheCallersSettings) {
  appkit::Ref<MySavePanel> save = MySavePanel::initWithMode(0);
  save->setAllowedFileTypes({"txt"});
  save->setFilename("report.txt");
  // The answer has to be in place before runModal, which does not return until the panel is
  // answered.
  m_dialogs.Choose("/chosen/report.txt");
  EXPECT_EQ(save->runModal(), 1);
  EXPECT_EQ(save->filename(), "/chosen/report.txt");

  appkit::Ref<MySavePanel> folders = MyOpenPanel::initWithModeAndType(0, 0);
  appkit::Ref<MySavePanel> files = MyOpenPanel::initWithModeAndType(0, 2);
  files->setDirectory("/start");
  // One cancel answers both panels that follow.
  m_dialogs.Cancel();
  EXPECT_EQ(folders->runModal(), 0);
  EXPECT_EQ(files->runModal(), 0);
  EXPECT_EQ(files->filename(), "");

  // Requests are listed in the order the panels ran: save, folders, files. The size is asserted
  // because the lines below index into the list.
  ASSERT_EQ(m_dialogs.panelsAsked.size(), 3u);
  const appkit::PanelRequest& asked = m_dialogs.panelsAsked[0];
  EXPECT_FALSE(asked.open);
  EXPECT_EQ(asked.nameFieldValue, "report.txt");
  EXPECT_EQ(asked.allowedFileTypes, (std::vector<std::string>{"txt"}));
  EXPECT_EQ(asked.directory, GetUserHomePath()) << "the home folder unless told otherwise";
  EXPECT_TRUE(asked.canCreateDirectories);
  // Type 0 allows folders and no files, type 2 the reverse.
  EXPECT_TRUE(m_dialogs.panelsAsked[1].canChooseDirectories);
  EXPECT_FALSE(m_dialogs.panelsAsked[1].canChooseFiles);
  EXPECT_FALSE(m_dialogs.panelsAsked[2].canChooseDirectories);
  EXPECT_TRUE(m_dialogs.panelsAsked[2].canChooseFiles);
  EXPECT_EQ(m_dialogs.panelsAsked[2].directory, "/start");
  EXPECT_TRUE(m_dialogs.ClientsStarted().empty());
}

}  // namespace
