// The user at the desktop, played by the page: answers the file dialogs, in
// the browser's process (the appkit panels) and in the dialog client, and sees
// the dialogs asked and the folders the plug-in opened in the file browser.
// The globals answerDialog, dialogRequests and openedFolders (see the usage
// text in main.cpp).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "DialogClientControl.h"
#include "SavePanel.h"

namespace lbhost {

class ScriptPage;

// One per run, for its whole length: a scratch folder for the dialog client's
// answer and records and for the recording folder opener, named to the plug-in
// through the environment and the appkit stand-in, all undone at its end.
class Desktop {
 public:
  Desktop();
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  static Desktop* current();

  // The answer to every dialog from now on. The misbehaving client answers
  // cancel a dialog in the browser's process.
  void setAnswer(const DialogClientAnswer& answer);

  // A dialog asked, oldest first: a panel in the browser's process, or a dialog client started.
  struct Request {
    bool client = false;
    appkit::PanelRequest panel;
    DialogClientRecord record;
  };
  const std::vector<Request>& requests();
  // The paths given to the folder opener, oldest first.
  std::vector<std::string> openedFolders() const;

 private:
  std::optional<std::string> answerPanel(const appkit::PanelRequest& request);
  // Takes the records of the clients started since the last look.
  void collectClientRecords();

  std::string m_folder;
  std::string m_answerFile;
  std::string m_recordFile;
  std::string m_opener;
  DialogClientAnswer m_answer;
  std::vector<Request> m_requests;
  std::size_t m_clientRecordsSeen = 0;
};

// Defines the globals answerDialog, dialogRequests and openedFolders.
void installDesktopFunctions(ScriptPage& page);

}  // namespace lbhost
