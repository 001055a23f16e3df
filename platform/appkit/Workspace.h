// Workspace: opening a file or folder with the desktop's own program, a folder
// in the file browser (AppKit's workspace). The opener program (xdg-open by
// default, found on PATH) is started with an argument vector, never through a
// shell: its arguments are its own name and the path, so no character of the
// path has a meaning of its own. It inherits only the standard descriptors and
// is reaped before openFile returns. A host may name another opener (tests name
// a recording one). Any thread; one open at a time.
#pragma once

#include <string>

#include "AppKitExport.h"

namespace appkit {

class APPKIT_API Workspace final {
 public:
  // The opener from now on: a program path, or a name looked up on PATH; empty restores xdg-open.
  static void setOpener(std::string program);

  // True when the opener started and exited with status 0.
  static bool openFile(const std::string& path);

  Workspace() = delete;
};

}  // namespace appkit
