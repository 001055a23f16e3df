/*
 * Creates folder paths, measures free disk space, finds the home folder and checks file names,
 * using POSIX calls. Folder creation walks the path from its root and stops at the first prefix
 * that fails. The functions share no state.
 */
#include "FileHelpers.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int MakeFolder(const std::string& path) {
  printf("%s\n", path.c_str());
  if (mkdir(path.c_str(), 0774) == 0) {
    return 0;
  }
  if (errno != EEXIST) {
    return -1;
  }
  // EEXIST also comes back for a plain file of that name, so stat must confirm a folder.
  struct stat info {};
  return (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) ? 0 : -1;
}

}  // namespace

int CreateDirectorys(const char* path) {
  if (path == nullptr) {
    return -1;
  }
  std::string folder(path);
  if (folder.empty()) {
    return 0;
  }
  // The closing slash lets the loop reach the last folder too: "/a/b" becomes "/a/b/", which makes
  // "/a" and then "/a/b".
  if (folder.back() != '/') {
    folder.push_back('/');
  }
  // Every "/" after the first closes one more prefix of the path.
  std::string::size_type slash = folder.find('/');
  while ((slash = folder.find('/', slash + 1)) != std::string::npos) {
    if (MakeFolder(folder.substr(0, slash)) != 0) {
      return -1;
    }
  }
  return 0;
}

uint64_t GetLocalDiskFreeSpace(const char* path) {
  if (path == nullptr) {
    return 0;
  }
  struct statvfs volume {};
  if (statvfs(path, &volume) != 0) {
    return 0;
  }
  // f_bavail counts blocks of f_frsize bytes; both are widened first so that the product is
  // computed in 64 bits.
  return static_cast<uint64_t>(volume.f_frsize) * static_cast<uint64_t>(volume.f_bavail);
}

const char* GetUserHomePath() {
  const char* home = getenv("HOME");
  if (home == nullptr) {
    home = "/var/root";
  }
  printf("User home path:%s\n", home);
  return home;
}

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}
