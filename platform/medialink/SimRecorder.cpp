/*
 * Writes the recording container: a header when a file is created, then one fixed-size record per
 * frame, flushed at once. Open stores the picture size and package type that Create puts into the
 * header, so Switch can start another file with the same values. The size grows only by writes
 * that succeeded in full.
 */
#include "SimRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include "SimPattern.h"

namespace {

constexpr uint32_t kVersion = 1;

void PutWord(unsigned char* at, uint32_t value) {
  // Shifts give little-endian order on any host: 640 (0x280) is stored as 80 02 00 00.
  for (int i = 0; i < 4; ++i) {
    at[i] = static_cast<unsigned char>(value >> (8 * i));
  }
}

}  // namespace

SimRecorder::File SimRecorder::Create(const std::string& path) const {
  // O_EXCL: an existing file is another recording, never overwritten.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    return nullptr;
  }
  File file(::fdopen(fd, "wb"));
  if (!file) {
    ::close(fd);
    return nullptr;
  }
  unsigned char header[kHeaderBytes] = {'L', 'B', 'S', 'I', 'M', 'R', 'E', 'C'};
  PutWord(header + 8, kVersion);
  PutWord(header + 12, m_width);
  PutWord(header + 16, m_height);
  PutWord(header + 20, m_packageType);
  // A file without its whole header is closed and removed, as O_EXCL would otherwise refuse a
  // later try at the same path.
  if (std::fwrite(header, 1, sizeof header, file.get()) != sizeof header || std::fflush(file.get()) != 0) {
    file.reset();
    ::unlink(path.c_str());
  }
  return file;
}

bool SimRecorder::Open(const std::string& path, uint32_t width, uint32_t height, uint32_t packageType) {
  m_width = width;
  m_height = height;
  m_packageType = packageType;
  m_file = Create(path);
  m_size = m_file ? kHeaderBytes : 0;
  return IsOpen();
}

bool SimRecorder::Switch(const std::string& path) {
  File next = Create(path);
  if (!next) {
    return false;
  }
  m_file = std::move(next);
  m_size = kHeaderBytes;
  return true;
}

void SimRecorder::Close() {
  m_file.reset();
  m_size = 0;
}

bool SimRecorder::Write(const unsigned char* bytes, uint32_t count) {
  if (std::fwrite(bytes, 1, count, m_file.get()) != count || std::fflush(m_file.get()) != 0) {
    return false;
  }
  m_size += count;
  return true;
}

void SimRecorder::AppendFrame(int play, uint32_t frame) {
  if (!IsOpen()) {
    return;
  }
  unsigned char record[kFrameBytes];
  PutWord(record, frame);
  // Four bytes of frame number and 8 bars of 3 bytes fill the 28 exactly, slot 7 taking bytes 25
  // to 27; kFrameBytes has to follow a change of kSimBarCount.
  for (unsigned int slot = 0; slot < kSimBarCount; ++slot) {
    const SimBarColor color = SimBarInSlot(play, frame, slot);
    record[4 + 3 * slot] = SimColorByte(color.red);
    record[5 + 3 * slot] = SimColorByte(color.green);
    record[6 + 3 * slot] = SimColorByte(color.blue);
  }
  Write(record, kFrameBytes);
}
