/*
 * Keeps secrets as private files, reached through an open folder descriptor instead of a full
 * path. Each operation starts in openItem(), which turns the two names into a file name and opens
 * and checks the folder; the caller then uses openat, renameat or unlinkat on that descriptor, so
 * replacing the folder's path meanwhile has no effect. Only a store creates folders.
 * FileDescriptor owns the descriptors and closes them on every return path.
 */
#include "Keychain.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace appkit {
namespace {

constexpr mode_t folderMode = 0700;
constexpr mode_t fileMode = 0600;
// Room left in a file name for the temporary-file decoration.
constexpr std::size_t temporarySuffixRoom = 40;
constexpr int temporaryNameTries = 100;

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) noexcept : m_fd(fd) {}
  ~FileDescriptor() {
    if (m_fd >= 0) close(m_fd);
  }
  FileDescriptor(FileDescriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(m_fd, other.m_fd);
    return *this;
  }
  int get() const noexcept { return m_fd; }
  bool isOpen() const noexcept { return m_fd >= 0; }
  // Closes now and reports whether the close succeeded (a late write error shows here).
  bool closeNow() noexcept {
    // Cleared before close() so that the destructor cannot close the same number again, even when
    // close() reports an error.
    const int fd = m_fd;
    m_fd = -1;
    return close(fd) == 0;
  }

 private:
  int m_fd;
};

std::string hexEncoded(std::string_view text) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(text.size() * 2);
  for (const char c : text) {
    // Plain char may be signed, and a byte above 0x7F would then give a negative index. Example:
    // 'K' is 0x4B and becomes "4b".
    const auto byte = static_cast<unsigned char>(c);
    hex += digits[byte >> 4];
    hex += digits[byte & 0x0F];
  }
  return hex;
}

// "item-<hex service>-<hex account>": hex digits only, so never a path; empty
// when the names are too long for one file name.
std::string itemFileName(std::string_view service, std::string_view account) {
  // The dash is no hex digit, so two pairs of names cannot share a file: "ab" with "c" gives
  // item-6162-63, "a" with "bc" gives item-61-6263.
  std::string name = "item-" + hexEncoded(service) + "-" + hexEncoded(account);
  // With a NAME_MAX of 255 the name may have 215 characters. Six are fixed, so service and account
  // may have 104 bytes together (6 + 208 + 40 = 254); 105 bytes give 256 and are refused.
  if (name.size() + temporarySuffixRoom > NAME_MAX) return {};
  return name;
}

bool isAbsolute(const char* path) { return path && path[0] == '/'; }

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  if (isAbsolute(home)) return home;
  std::vector<char> buffer(16384);
  passwd entry;
  passwd* found = nullptr;
  // Reached when HOME is unset, empty or relative. A zero return with a null result means that the
  // user has no entry, so both are tested.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && isAbsolute(found->pw_dir))
    return found->pw_dir;
  return {};
}

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share; empty when unknown.
std::string userDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (isAbsolute(dataHome)) return dataHome;
  const std::string home = homeFolder();
  return home.empty() ? std::string() : home + "/.local/share";
}

// Creates each missing folder of the path, mode 0700 whatever the umask.
bool createFolders(const std::string& path) {
  // For "/a/b" the prefixes are "/a" and then "/a/b". The search starts at 1 to skip the root
  // slash, and on the last round npos makes substr() take the whole path.
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string prefix = path.substr(0, end);
    if (mkdir(prefix.c_str(), folderMode) == 0) {
      // mkdir() applies the umask, so the mode is set again, but only on folders made here;
      // existing parents keep theirs.
      if (chmod(prefix.c_str(), folderMode) != 0) return false;
    } else if (errno != EEXIST) {
      return false;
    }
    if (end == std::string::npos) return true;
  }
}

// Opens the keychain folder itself, never through a link, and makes sure it is
// the user's own and private. Without `create`, a missing folder means no item.
KeychainStatus openPrivateFolder(const std::string& folder, bool create, FileDescriptor& opened) {
  if (folder.empty() || (create && !createFolders(folder))) return KeychainStatus::Failed;
  FileDescriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.isOpen()) return errno == ENOENT ? KeychainStatus::ItemNotFound : KeychainStatus::Failed;
  struct stat info;
  if (fstat(fd.get(), &info) != 0 || info.st_uid != geteuid()) return KeychainStatus::Failed;
  if ((info.st_mode & 07777) != folderMode && fchmod(fd.get(), folderMode) != 0) return KeychainStatus::Failed;
  opened = std::move(fd);
  return KeychainStatus::Success;
}

// The item's file name and its open folder.
KeychainStatus openItem(const std::string& folder, std::string_view service, std::string_view account, bool create,
                        std::string& item, FileDescriptor& opened) {
  item = itemFileName(service, account);
  if (item.empty()) return KeychainStatus::Failed;
  return openPrivateFolder(folder, create, opened);
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = write(fd, data.data(), data.size());
    if (written < 0 && errno == EINTR) continue;
    // A short write goes round again with the rest. A zero return counts as failure, since
    // retrying it could loop for ever.
    if (written <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool readAll(int fd, std::string& data) {
  char chunk[4096];
  for (;;) {
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    data.append(chunk, static_cast<std::size_t>(got));
  }
}

// Creates a new temporary file beside the item, mode 0600, and names it in `name`.
FileDescriptor createTemporary(int folder, const std::string& item, std::string& name) {
  // Process id and counter keep running processes and threads apart; a leftover file of the same
  // name gives EEXIST, and the next number is tried.
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < temporaryNameTries; ++attempt) {
    name = "." + item + "." + std::to_string(getpid()) + "." + std::to_string(counter++) + ".tmp";
    FileDescriptor fd(openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, fileMode));
    if (fd.isOpen()) {
      if (fchmod(fd.get(), fileMode) != 0) break;
      return fd;
    }
    if (errno != EEXIST) return FileDescriptor();
  }
  unlinkat(folder, name.c_str(), 0);
  return FileDescriptor();
}

}  // namespace

Keychain Keychain::userKeychain() {
  const std::string data = userDataFolder();
  return Keychain(data.empty() ? std::string() : data + "/LensBridge/keychain");
}

KeychainStatus Keychain::storeSecret(std::string_view service, std::string_view account,
                                     std::string_view secret) const {
  std::string item;
  FileDescriptor folder;
  if (const KeychainStatus opened = openItem(m_folder, service, account, true, item, folder);
      opened != KeychainStatus::Success)
    return opened;
  std::string temporary;
  FileDescriptor file = createTemporary(folder.get(), item, temporary);
  if (!file.isOpen()) return KeychainStatus::Failed;
  // The data must reach the disk before the rename, or a crash could leave the item's name on a
  // partial file. A failing step skips the later ones.
  const bool written = writeAll(file.get(), secret) && fsync(file.get()) == 0 && file.closeNow();
  if (!written || renameat(folder.get(), temporary.c_str(), folder.get(), item.c_str()) != 0) {
    unlinkat(folder.get(), temporary.c_str(), 0);
    return KeychainStatus::Failed;
  }
  // Makes the rename itself last through a crash. The result does not alter the status, because
  // the new secret is already in place.
  fsync(folder.get());
  return KeychainStatus::Success;
}

KeychainStatus Keychain::findSecret(std::string_view service, std::string_view account, std::string& secret) const {
  std::string item;
  FileDescriptor folder;
  if (const KeychainStatus opened = openItem(m_folder, service, account, false, item, folder);
      opened != KeychainStatus::Success)
    return opened;
  // Non-blocking, so that a non-file put in its place cannot hang the read.
  FileDescriptor file(openat(folder.get(), item.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file.isOpen()) return errno == ENOENT ? KeychainStatus::ItemNotFound : KeychainStatus::Failed;
  struct stat info;
  std::string data;
  // Reads into a local string, since readAll() may have appended part of the file before failing;
  // `secret` is replaced only after a complete read.
  if (fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || !readAll(file.get(), data))
    return KeychainStatus::Failed;
  secret = std::move(data);
  return KeychainStatus::Success;
}

KeychainStatus Keychain::deleteSecret(std::string_view service, std::string_view account) const {
  std::string item;
  FileDescriptor folder;
  if (const KeychainStatus opened = openItem(m_folder, service, account, false, item, folder);
      opened != KeychainStatus::Success)
    return opened;
  if (unlinkat(folder.get(), item.c_str(), 0) == 0) return KeychainStatus::Success;
  return errno == ENOENT ? KeychainStatus::ItemNotFound : KeychainStatus::Failed;
}

}  // namespace appkit
