#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// The recording file of a play: the stand-in's own simple container, written as the play delivers
// frames. All numbers are unsigned 32-bit little-endian.
//   header (24 bytes): "LBSIMREC", version 1, picture width, picture height, package type
//   then one record per frame (28 bytes): the frame number, then the colour of each of the
//   kSimBarCount bars of the pattern from left to right, red, green and blue bytes
// The frame records are enough to draw every frame again (SimPattern.h). The file grows while it is
// recorded, so it is written in place rather than through a temporary file; it is flushed after
// every frame, so its size on disk is the size reported.
class SimRecorder {
 public:
  static constexpr uint32_t kHeaderBytes = 24;
  static constexpr uint32_t kFrameBytes = 28;

  SimRecorder() = default;

  // Creates the file at `path` and writes its header; false (nothing open) when the file exists
  // already, so that no recording replaces another, or cannot be created.
  bool Open(const std::string& path, uint32_t width, uint32_t height, uint32_t packageType);
  // Closes the current file and goes on in a new one with the same header, as Open. On failure the
  // current file stays open.
  bool Switch(const std::string& path);
  void Close();
  bool IsOpen() const { return m_file != nullptr; }

  // Appends frame `frame` of the pattern of `play`; a failed write is dropped (the size shows it).
  void AppendFrame(int play, uint32_t frame);
  // Bytes of the current file written so far; 0 when none is open.
  uint32_t Size() const { return m_size; }

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  using File = std::unique_ptr<std::FILE, FileCloser>;

  File Create(const std::string& path) const;
  bool Write(const unsigned char* bytes, uint32_t count);

  File m_file;
  uint32_t m_size = 0;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  uint32_t m_packageType = 0;
};
