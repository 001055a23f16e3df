#pragma once

#include <string>
#include <vector>

#include "Object.h"
#include "SavePanel.h"
#include "XMLDocument.h"

// The file dialogs of the export, import and folder methods. Mode 0 shows the
// platform's panel in the browser's process; any other mode shows it out of
// process through the dialog client DialogRunner (the browser is Safari), which
// the panel starts from the bundle's depends folder with two pipes and which
// answers with one reply: an 8-byte header (kind, whole length, host byte order)
// and an XML body whose root holds the chosen path in "FilePath".
//
// A panel lives for one dialog: the caller sets the starting folder, the
// suggested name and the allowed types, calls runModal once and reads
// filename. Main thread only; the thread blocks while the dialog is open.
class MySavePanel : public appkit::Object {
 public:
  // A save panel: no type restriction, the home folder, no suggested name.
  static appkit::Ref<MySavePanel> initWithMode(unsigned mode);

  void setDirectory(const std::string& directory) { _directory = directory; }
  void setFilename(const std::string& filename) { _filename = filename; }
  // Empty: any type.
  void setAllowedFileTypes(const std::vector<std::string>& types) { _allowedFileTypes = types; }
  // The suggested name before a run; the chosen path after one that gave 1.
  const std::string& filename() const { return _filename; }

  // 1 when the user chose a path (then in filename); any other value when not.
  int runModal();
  // The dialog through the dialog client: 1 when it replied with a path, else 0
  // (also when it cannot be started, ends without a reply, or replies with a
  // body that does not parse or names no "FilePath"). The client is ended and
  // reaped and both pipes are closed before this returns.
  int runPanelOutOfProcess();

 protected:
  explicit MySavePanel(unsigned mode);
  ~MySavePanel() override;

  // The platform's panel in this process: its result, with the chosen path in _filename on 1.
  virtual int runPanelInProcess();
  // Runs a platform panel made ready by the caller, as runPanelInProcess does.
  int runPlatformPanel(appkit::SavePanel& panel);
  // The dialog client's argument text: the "PannelInfo" document.
  virtual std::string getProcessArgs() const;
  static void addTextChild(XMLNode parent, const char* name, const std::string& text);

  unsigned _mode;
  std::vector<std::string> _allowedFileTypes;
  std::string _directory;
  std::string _filename;

 private:
  // 0 when the client's reply named a path, now in _filename; -1 otherwise.
  int waitForChildResponse();
  // Takes the text of the first "FilePath" of the body's root element; false when the body does
  // not parse cleanly or names none (_filename stays as it was).
  bool processRecvData(const char* text);
  // Starts the client; false (nothing started) when it cannot be.
  bool startChild();
  // Ends and reaps the client and closes the pipes.
  void finishChild();
  void closePipes();

  int _childpid = -1;
  int _sendPipe[2] = {-1, -1};
  int _recvPipe[2] = {-1, -1};
};

// Reads exactly `count` bytes: 0, or -1 on end of file or an error (an
// interrupted read is tried again).
int readn(int descriptor, void* buffer, unsigned int count);
