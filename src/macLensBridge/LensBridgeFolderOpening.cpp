// The page opens a folder of the computer in the file browser.

#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "AutoreleasePool.h"
#include "LensBridge.h"
#include "TextHelpers.h"
#include "Workspace.h"

namespace {

// The folder as one absolute path with its links resolved, when it is an existing folder.
std::optional<std::string> ExistingFolder(const std::string& folder) {
  std::unique_ptr<char, decltype(&std::free)> resolved(realpath(folder.c_str(), nullptr), &std::free);
  struct stat status {};
  if (!resolved || stat(resolved.get(), &status) != 0 || !S_ISDIR(status.st_mode)) {
    return std::nullopt;
  }
  return std::string(resolved.get());
}

}  // namespace

int CLensBridge::OpenDirectory(const char* folder) {
  appkit::AutoreleasePool pool;
  if (folder == nullptr) {
    return 0;
  }
  std::string path = folder;
  ReplaceAll(path, "\\", "/");
  if (const std::optional<std::string> existing = ExistingFolder(path)) {
    appkit::Workspace::openFile(*existing);
  }
  return 0;
}
