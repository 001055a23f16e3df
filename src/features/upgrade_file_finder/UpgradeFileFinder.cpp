/*
 * Finds a device image by walking a folder tree and comparing the name in each regular file's
 * scrambled header with the wanted one. FindTargetFile clears the caller's buffer and starts the
 * walk in FindIn, which sorts each folder, recurses into subfolders and hands HeaderNames the
 * files whose path fits. HeaderNames reads the header and unscrambles it through convertData,
 * which looks the key up anew on each call, so no key is kept between files.
 */
#include "UpgradeFileFinder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "EditionConfig.h"

#include "Keychain.h"

namespace {

constexpr int kKeySize = 16;
// The name field ends at byte 44 + 18 = 62, inside the 64-byte header; HeaderNames copies it
// without a further bounds check.
constexpr int kNameOffset = 44;
constexpr int kNameSize = 18;

using HeaderKey = std::array<unsigned char, kKeySize>;

// Takes both letter cases, so 'b' and 'B' give 11; -1 marks a character that is no hex digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// The key the keychain holds under the plug-in's bundle identifier, else the built-in one; a stored
// text that is not exactly 32 hex digits counts as none.
HeaderKey UpgradeHeaderKey() {
  const HeaderKey key = EditionConfig::kUpgradeHeaderKey;
  std::string text;
  if (appkit::Keychain::userKeychain().findSecret(EditionConfig::kBundleIdentifier, kUpgradeKeyAccount, text) !=
          appkit::KeychainStatus::Success ||
      text.size() != 2 * kKeySize) {
    return key;
  }
  HeaderKey stored;
  for (int i = 0; i < kKeySize; ++i) {
    const int high = HexDigit(text[2 * i]);
    const int low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) {
      // One bad digit drops the whole stored text, so a half-filled key is never returned.
      return key;
    }
    // The first digit is the high half: "a7" gives 10 << 4 | 7 = 167.
    stored[i] = static_cast<unsigned char>(high << 4 | low);
  }
  return stored;
}

// Reads up to `size` bytes from the start of an open file; the count read.
int ReadHead(int file, char* buffer, int size) {
  int total = 0;
  while (total < size) {
    // A read may return fewer bytes than asked for, so the loop goes on until the end of the file
    // or an error.
    const ssize_t got = read(file, buffer + total, static_cast<size_t>(size - total));
    if (got <= 0) {
      break;
    }
    total += static_cast<int>(got);
  }
  return total;
}

// Whether `path` is a regular file (a link followed) whose header names `wanted`.
bool HeaderNames(const std::string& path, const char* wanted) {
  // Without O_NONBLOCK, opening a named pipe that has no writer would hang the search; the S_ISREG
  // test then turns it away.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) {
    return false;
  }
  struct stat status {};
  char header[UPDATE_FILE_HEAD_SIZE] = {};
  const bool complete = fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
                        ReadHead(file, header, UPDATE_FILE_HEAD_SIZE) == UPDATE_FILE_HEAD_SIZE;
  close(file);
  if (!complete) {
    return false;
  }
  convertData(header, header, UPDATE_FILE_HEAD_SIZE);
  // The extra zero byte ends the text even when all 18 bytes are used, so a wanted name longer
  // than 18 characters never matches.
  char name[kNameSize + 1] = {};
  std::memcpy(name, header + kNameOffset, kNameSize);
  return std::strcmp(name, wanted) == 0;
}

// Sorting makes the first match independent of the order readdir gives. A folder that can't be
// opened counts as empty, and "." and ".." are dropped because following them would never end.
std::vector<std::string> SortedEntries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* directory = opendir(folder.c_str());
  if (directory == nullptr) {
    return names;
  }
  while (const dirent* entry = readdir(directory)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      names.emplace_back(entry->d_name);
    }
  }
  closedir(directory);
  std::sort(names.begin(), names.end());
  return names;
}

// Walks `folder` depth first; the first matching file's path, or an empty text.
std::string FindIn(const std::string& folder, const char* wanted) {
  for (const std::string& name : SortedEntries(folder)) {
    const std::string path = folder + "/" + name;
    struct stat status {};
    // lstat does not follow links, so a link back to a parent folder can't send the recursion
    // round in circles.
    if (lstat(path.c_str(), &status) != 0) {
      continue;
    }
    if (S_ISDIR(status.st_mode)) {
      std::string found = FindIn(path, wanted);
      if (!found.empty()) {
        return found;
      }
    } else if (path.size() < static_cast<size_t>(kUpgradePathCapacity) && HeaderNames(path, wanted)) {
      return path;
    }
  }
  return {};
}

}  // namespace

int convertData(const char* in, char* out, int length) {
  if (in == nullptr || out == nullptr) {
    return -1;
  }
  const HeaderKey key = UpgradeHeaderKey();
  // The key start moves on one byte per block: offset 16 begins with key[1], and offset 31 wraps
  // to key[(1 + 15) % 16] = key[0].
  for (int offset = 0, block = 0; offset < length; offset += kKeySize, block = (block + 1) % kKeySize) {
    for (int j = 0; j < kKeySize && offset + j < length; ++j) {
      out[offset + j] = static_cast<char>(static_cast<unsigned char>(in[offset + j]) ^ key[(block + j) % kKeySize]);
    }
  }
  return 0;
}

int FindTargetFile(const char* folder, const char* wanted, char* path) {
  if (folder == nullptr || wanted == nullptr || path == nullptr) {
    return -1;
  }
  std::memset(path, 0, kUpgradePathCapacity);
  const std::string found = FindIn(folder, wanted);
  if (found.empty()) {
    return -1;
  }
  // FindIn returns only paths shorter than kUpgradePathCapacity, so the text and its NUL fit.
  std::memcpy(path, found.c_str(), found.size() + 1);
  return 0;
}
