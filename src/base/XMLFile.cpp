#include "XMLDocument.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wchar.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reading and writing XML files.

namespace {

// Stores an error that has no position (line and column 0); the null handle.
XMLNode failed(XMLResults* results, XMLError error) {
  if (results) {
    *results = {error, 0, 0};
  }
  return {};
}

// A file is taken as wide text (32-bit units) when its first units mark it so or
// look like it: a byte-order mark, mostly values below 256, or a zero unit.
bool myIsTextUnicode(char const* bytes, size_t length) {
  if (length < 4 || length % 2 != 0) {
    return false;
  }
  size_t units = std::min<size_t>(length / 4, 256);
  auto unitAt = [bytes](size_t i) {
    std::uint32_t unit;
    std::memcpy(&unit, bytes + 4 * i, 4);
    return unit;
  };
  if (unitAt(0) == 0xFEFF) {
    return true;
  }
  if (unitAt(0) == 0xFFFE) {
    return false;
  }
  size_t small = 0;
  for (size_t i = 0; i < units; ++i) {
    std::uint32_t unit = unitAt(i);
    if (unit == 0) {
      return true;
    }
    small += unit < 256 ? 1 : 0;
  }
  return small > units / 2;
}

// Converts the whole 32-bit units of a wide file (a leading byte-order mark dropped)
// to multibyte text in the current locale; none when a unit does not convert.
std::optional<std::string> myWideCharToMultiByte(char const* bytes, size_t length) {
  static_assert(sizeof(wchar_t) == 4, "wide files hold 32-bit units");
  std::vector<wchar_t> wide(length / 4);
  std::memcpy(wide.data(), bytes, wide.size() * sizeof(wchar_t));
  size_t skip = !wide.empty() && wide[0] == 0xFEFF ? 1 : 0;
  wchar_t const* source = wide.data() + skip;
  size_t units = wide.size() - skip;
  std::mbstate_t state{};
  size_t converted = ::wcsnrtombs(nullptr, &source, units, 0, &state);
  if (converted == static_cast<size_t>(-1)) {
    return std::nullopt;
  }
  std::string text(converted, '\0');
  source = wide.data() + skip;
  state = std::mbstate_t{};
  ::wcsnrtombs(text.data(), &source, units, converted, &state);
  return text;
}

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The whole content of a regular file plus a zero byte; none when it cannot be read.
std::optional<std::string> readWholeFile(char const* path) {
  // Opened without blocking, so that a pipe or device is refused instead of waited for.
  const int descriptor = path ? open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
  struct stat status;
  if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    if (descriptor >= 0) {
      close(descriptor);
    }
    return std::nullopt;
  }
  std::unique_ptr<std::FILE, CloseFile> file(fdopen(descriptor, "rb"));
  if (!file) {
    close(descriptor);
    return std::nullopt;
  }
  std::string content(static_cast<size_t>(status.st_size), '\0');
  if (std::fread(content.data(), 1, content.size(), file.get()) != content.size()) {
    return std::nullopt;
  }
  return content;
}

struct FreeText {
  void operator()(char* text) const { std::free(text); }
};
using OwnedText = std::unique_ptr<char, FreeText>;

// A file written as a whole: the text goes to a temporary file beside the target
// that replaces the target only when everything was written; otherwise the
// temporary file is removed and the target stays as it was.
class ReplacementFile {
 public:
  explicit ReplacementFile(char const* target) : m_target(resolved(target)) { create(); }
  ~ReplacementFile() {
    if (m_fd >= 0) {
      close(m_fd);
    }
    if (!m_temporary.empty() && !m_committed) {
      unlink(m_temporary.c_str());
    }
  }
  ReplacementFile(ReplacementFile const&) = delete;
  ReplacementFile& operator=(ReplacementFile const&) = delete;

  bool isOpen() const { return m_fd >= 0; }

  bool write(std::string_view data) {
    while (!data.empty()) {
      ssize_t written = ::write(m_fd, data.data(), data.size());
      if (written < 0 && errno == EINTR) {
        continue;
      }
      if (written <= 0) {
        return false;
      }
      data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
  }

  bool commit() {
    bool closed = fsync(m_fd) == 0;
    closed = close(std::exchange(m_fd, -1)) == 0 && closed;
    m_committed = closed && std::rename(m_temporary.c_str(), m_target.c_str()) == 0;
    return m_committed;
  }

 private:
  // The file a link names is the one replaced, not the link.
  static std::string resolved(char const* path) {
    std::unique_ptr<char, FreeText> real(realpath(path, nullptr));
    return real ? real.get() : danglingLinkTarget(path);
  }

  // The file a link names even when it does not exist yet (links to links followed a few times);
  // the path itself when it is no link.
  static std::string danglingLinkTarget(std::string path) {
    constexpr int kMostLinks = 8;
    for (int hop = 0; hop < kMostLinks; ++hop) {
      struct stat status {};
      if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        break;
      }
      std::string target(PATH_MAX, '\0');
      const ssize_t length = readlink(path.c_str(), target.data(), target.size());
      if (length <= 0 || static_cast<size_t>(length) >= target.size()) {
        break;
      }
      target.resize(static_cast<size_t>(length));
      const size_t slash = path.rfind('/');
      path = target[0] == '/' || slash == std::string::npos ? target : path.substr(0, slash + 1) + target;
    }
    return path;
  }

  // Creates the temporary file with the mode a new file gets (0644 less the umask),
  // or the mode of the file it replaces.
  void create() {
    size_t slash = m_target.rfind('/');
    std::string folder = slash == std::string::npos ? "" : m_target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? m_target : m_target.substr(slash + 1);
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
      std::string name = folder + "." + base + "." + std::to_string(getpid()) + "." + std::to_string(++serial) + ".tmp";
      m_fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (m_fd >= 0) {
        m_temporary = name;
      } else if (errno != EEXIST) {
        return;
      }
    }
    struct stat existing;
    if (m_fd >= 0 && stat(m_target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
      fchmod(m_fd, existing.st_mode & 07777);
    }
  }

  std::string m_target;
  std::string m_temporary;
  int m_fd = -1;
  bool m_committed = false;
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kDeclarationLine = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

}  // namespace

XMLNode XMLNode::parseFile(char const* path, char const* tag, XMLResults* results) noexcept {
  if (results) {
    results->nLine = 0;
    results->nColumn = 0;
  }
  std::optional<std::string> content = readWholeFile(path);
  if (!content) {
    return failed(results, eXMLErrorFileNotFound);
  }
  if (content->empty()) {
    return failed(results, eXMLErrorNoData);
  }
  if (myIsTextUnicode(content->data(), content->size())) {
    std::optional<std::string> converted = myWideCharToMultiByte(content->data(), content->size());
    if (!converted) {
      return failed(results, eXMLErrorCharConversion);
    }
    return parseString(converted->c_str(), tag, results);
  }
  size_t skip = std::string_view(*content).starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  return parseString(content->c_str() + skip, tag, results);
}

XMLError XMLNode::writeToFile(char const* path, char const* /*encoding: the header always names utf-8*/,
                              char format) const noexcept {
  int length = 0;
  OwnedText text(createXMLString(format, &length));
  if (!path) {
    return eXMLErrorCannotOpenWriteFile;
  }
  ReplacementFile file(path);
  if (!file.isOpen()) {
    return eXMLErrorCannotOpenWriteFile;
  }
  bool written = file.write(kByteOrderMark) && (isDeclaration() || file.write(kDeclarationLine)) && length > 0 &&
                 file.write(std::string_view(text.get(), static_cast<size_t>(length))) && file.commit();
  return written ? eXMLErrorNone : eXMLErrorCannotWriteFile;
}
