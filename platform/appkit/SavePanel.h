// SavePanel and OpenPanel: the platform's modal file dialogs (AppKit's save and
// open panels). Nobody sits at this machine's screen, so the host answers each
// dialog through the answerer it installed: it is shown what the dialog asks
// (kind, starting folder, suggested name, file types, what may be chosen) and
// gives a path or a cancel. Without an answerer every dialog is cancelled.
// Main thread only, as the real panels.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Object.h"

namespace appkit {

// What runModal gives.
enum ModalResponse : int {
  ModalResponseCancel = 0,
  ModalResponseOK = 1,
};

// What one dialog asks the user.
struct PanelRequest {
  bool open = false;  // an open panel, else a save panel
  std::string directory;
  std::string nameFieldValue;                 // save panels: the suggested name
  std::vector<std::string> allowedFileTypes;  // empty: any type
  bool canCreateDirectories = false;
  bool canChooseFiles = false;  // open panels
  bool canChooseDirectories = false;
};

// The user's answer to a dialog: the chosen path, or nothing for a cancel.
using PanelAnswerer = std::function<std::optional<std::string>(const PanelRequest&)>;

class APPKIT_API SavePanel : public Object {
 public:
  static Ref<SavePanel> savePanel();
  // Who answers the dialogs from now on; an empty function cancels every dialog.
  static void setAnswerer(PanelAnswerer answerer);

  void setNameFieldStringValue(std::string name) { m_request.nameFieldValue = std::move(name); }
  void setAllowedFileTypes(std::vector<std::string> types) { m_request.allowedFileTypes = std::move(types); }
  void setDirectory(std::string folder) { m_request.directory = std::move(folder); }
  void setCanCreateDirectories(bool can) { m_request.canCreateDirectories = can; }

  // Shows the dialog until the user answers: ModalResponseOK with the chosen
  // path in filename(), or ModalResponseCancel.
  int runModal();
  // The path chosen by the last run that was answered OK; empty before.
  const std::string& filename() const noexcept { return m_filename; }

 protected:
  SavePanel() = default;
  ~SavePanel() override;

  PanelRequest m_request;

 private:
  std::string m_filename;
};

class APPKIT_API OpenPanel final : public SavePanel {
 public:
  static Ref<OpenPanel> openPanel();

  void setCanChooseFiles(bool can) { m_request.canChooseFiles = can; }
  void setCanChooseDirectories(bool can) { m_request.canChooseDirectories = can; }

 private:
  OpenPanel();
  ~OpenPanel() override;
};

}  // namespace appkit
