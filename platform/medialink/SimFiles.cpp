/*
 * Writes files under a hidden temporary name in the target's folder and renames them when
 * complete, so a reader never finds a half-written target. A part file is filled in steps and
 * refuses an existing target, while the whole-file writer replaces it. Files to be sent are read
 * through a stdio stream that its object owns and closes.
 */
#include "SimFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

// The folder part of `path` with its slash ("" for a bare name).
std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// write may take fewer bytes than asked, so the rest is offered again; a call interrupted by a
// signal is simply repeated.
bool WriteAll(int descriptor, const char* bytes, std::size_t count) {
  while (count > 0) {
    ssize_t written = write(descriptor, bytes, count);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

// Creates a new temporary file beside `target` and names it in `temporary`: its descriptor, or -1.
int CreateTemporaryBeside(const std::string& target, std::string& temporary) {
  if (target.empty() || target.back() == '/') {
    return -1;
  }
  // "a/b.jpg" gives "a/.b.jpg.XXXXXX", whose X's mkstemp replaces in place. Staying in the same
  // folder lets a plain rename finish the job.
  temporary = FolderOf(target) + "." + NameOf(target) + ".XXXXXX";
  int descriptor = mkstemp(temporary.data());
  if (descriptor >= 0) {
    // mkstemp keeps the file to its owner; a finished file is an ordinary one.
    fchmod(descriptor, 0644);
  }
  return descriptor;
}

}  // namespace

std::unique_ptr<SimPartFile> SimPartFile::Create(const std::string& target) {
  std::string temporary;
  int descriptor = CreateTemporaryBeside(target, temporary);
  if (descriptor < 0) {
    return nullptr;
  }
  return std::unique_ptr<SimPartFile>(new SimPartFile(target, temporary, descriptor));
}

bool SimWriteWholeFile(const std::string& target, const std::string& content) {
  std::string temporary;
  int descriptor = CreateTemporaryBeside(target, temporary);
  if (descriptor < 0) {
    return false;
  }
  bool written = WriteAll(descriptor, content.data(), content.size());
  // close comes first in the expression so that it runs even after a failed write; its own error
  // also counts as a failure.
  written = close(descriptor) == 0 && written;
  if (!written || rename(temporary.c_str(), target.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  return true;
}

SimPartFile::~SimPartFile() { Discard(); }

// Bytes depend on their offset in the file, so repeated calls continue seamlessly, and an `end`
// already reached writes nothing. Filling a new file to 100000 writes blocks of 65536 and 34464
// bytes, the second starting with 65536 % 251 = 25.
bool SimPartFile::FillTo(std::uint64_t end) {
  std::vector<char> block;
  while (m_written < end) {
    std::size_t count = end - m_written < kBlockSize ? static_cast<std::size_t>(end - m_written) : kBlockSize;
    block.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      block[i] = SimContentByte(m_written + i);
    }
    if (!WriteAll(m_descriptor, block.data(), count)) {
      return false;
    }
    m_written += count;
  }
  return true;
}

bool SimPartFile::Commit() {
  bool closed = m_descriptor >= 0 && close(m_descriptor) == 0;
  m_descriptor = -1;
  // RENAME_NOREPLACE makes the check for an existing target and the rename one step, so a file
  // created just before is not overwritten.
  if (!closed || renameat2(AT_FDCWD, m_temporary.c_str(), AT_FDCWD, m_target.c_str(), RENAME_NOREPLACE) != 0) {
    Discard();
    return false;
  }
  m_settled = true;
  return true;
}

// m_settled keeps the destructor from unlinking again after a commit or an earlier discard.
void SimPartFile::Discard() {
  Close();
  if (!m_settled) {
    unlink(m_temporary.c_str());
    m_settled = true;
  }
}

void SimPartFile::Close() {
  if (m_descriptor >= 0) {
    close(m_descriptor);
    m_descriptor = -1;
  }
}

std::unique_ptr<SimSourceFile> SimSourceFile::Open(const char* path) {
  if (path == nullptr || *path == '\0') {
    return nullptr;
  }
  std::FILE* stream = std::fopen(path, "rbe");
  if (stream == nullptr) {
    return nullptr;
  }
  struct stat status {};
  // Checking the open stream rather than the path means the type and size belong to the file that
  // will be read.
  if (fstat(fileno(stream), &status) != 0 || !S_ISREG(status.st_mode)) {
    std::fclose(stream);
    return nullptr;
  }
  return std::unique_ptr<SimSourceFile>(new SimSourceFile(stream, static_cast<std::uint64_t>(status.st_size)));
}

SimSourceFile::~SimSourceFile() { std::fclose(m_stream); }

std::uint64_t SimSourceFile::Consume(std::uint64_t count) {
  char block[kBlockSize];
  std::uint64_t consumed = 0;
  while (consumed < count) {
    std::size_t wanted = count - consumed < kBlockSize ? static_cast<std::size_t>(count - consumed) : kBlockSize;
    std::size_t got = std::fread(block, 1, wanted, m_stream);
    consumed += got;
    // A short fread means the end or an error, which Failed tells apart.
    if (got < wanted) {
      break;
    }
  }
  return consumed;
}
