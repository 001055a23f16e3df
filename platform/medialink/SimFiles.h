#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// Byte `offset` of every file that the stand-in downloads.
inline char SimContentByte(std::uint64_t offset) { return static_cast<char>(offset % 251); }

// A downloaded file that appears at its target path only once it is complete: it is written as a
// temporary file in the target's folder and renamed to the target by Commit, which never replaces a
// file already there. A part file that is never committed is removed.
class SimPartFile {
 public:
  // The temporary file beside `target`; null when its folder does not take one.
  static std::unique_ptr<SimPartFile> Create(const std::string& target);
  ~SimPartFile();
  SimPartFile(const SimPartFile&) = delete;
  SimPartFile& operator=(const SimPartFile&) = delete;

  // Writes the content from what is written so far up to byte `end`; false when a write fails.
  bool FillTo(std::uint64_t end);
  // Closes the file and renames it to the target; false (and discarded) when that fails, also
  // when something is at the target already.
  bool Commit();
  // Closes and removes the temporary file, once.
  void Discard();

 private:
  SimPartFile(std::string target, std::string temporary, int descriptor)
      : m_target(std::move(target)), m_temporary(std::move(temporary)), m_descriptor(descriptor) {}
  void Close();

  std::string m_target;
  std::string m_temporary;
  int m_descriptor;
  std::uint64_t m_written = 0;
  // Committed or discarded: nothing is left to remove.
  bool m_settled = false;
};

// Writes `content` as the whole file at `target`, which it replaces: first into a temporary file in
// the target's folder, then renamed, so that the target is either the old file or the complete new
// one. False (and nothing left behind) when the folder takes no file or a write fails.
bool SimWriteWholeFile(const std::string& target, const std::string& content);

// A local regular file opened to be sent.
class SimSourceFile {
 public:
  // Null when `path` is not a readable regular file.
  static std::unique_ptr<SimSourceFile> Open(const char* path);
  ~SimSourceFile();
  SimSourceFile(const SimSourceFile&) = delete;
  SimSourceFile& operator=(const SimSourceFile&) = delete;

  std::FILE* Stream() const { return m_stream; }
  std::uint64_t Size() const { return m_size; }
  // Reads and drops up to `count` more bytes; how many there were (fewer at the end or on an error).
  std::uint64_t Consume(std::uint64_t count);
  bool Failed() const { return std::ferror(m_stream) != 0; }

 private:
  SimSourceFile(std::FILE* stream, std::uint64_t size) : m_stream(stream), m_size(size) {}

  std::FILE* m_stream;
  std::uint64_t m_size;
};
