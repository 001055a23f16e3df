/*
 * Keeps the answer and the records as plain text files, written and read through POSIX
 * descriptors. An answer goes to a temporary file that is then renamed over the real one, so a
 * client starting meanwhile finds either the old or the new answer, whole. Records are appended
 * instead, so earlier ones stay. Both readers load the file completely before parsing it.
 */
#include "DialogClientControl.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string_view>

// The answer file: a first line "KIND DATALENGTH", then the text up to the end of the file.
// The record file: per record a line "record PID ARGUMENTS DESCRIPTORS", a line of the
// descriptors, then each argument as a line of its byte length followed by its bytes and a line
// feed.

namespace {

// The position of a name is the numeric value of its enumerator in DialogClientAnswer::Kind, so
// both lists must keep the same order: ClosePipe is 3 and is stored as "close-pipe".
constexpr std::array<std::string_view, 6> kKindNames = {"choose",     "cancel", "exit",
                                                        "close-pipe", "body",   "data-length"};

// An empty file gives an empty string, a failure gives nothing. A null path, as getenv returns for
// an unset variable, counts as a failure. O_NONBLOCK keeps the open from waiting for a writer when
// the path names a FIFO.
std::optional<std::string> ReadWholeFile(const char* path) {
  if (path == nullptr) return std::nullopt;
  const int descriptor = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return std::nullopt;
  std::string content;
  char block[4096];
  for (;;) {
    const ssize_t got = read(descriptor, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    // Zero is the end of the file; a negative count is a real error, and then the blocks gathered
    // so far are dropped.
    if (got <= 0) {
      close(descriptor);
      return got == 0 ? std::optional<std::string>(std::move(content)) : std::nullopt;
    }
    content.append(block, static_cast<std::size_t>(got));
  }
}

std::optional<DialogClientAnswer::Kind> KindNamed(std::string_view name) {
  for (std::size_t kind = 0; kind < kKindNames.size(); ++kind) {
    if (kKindNames[kind] == name) return static_cast<DialogClientAnswer::Kind>(kind);
  }
  return std::nullopt;
}

// Process 42 with the arguments "5" and "ab" and the descriptors 0 and 1 gives the lines "record
// 42 2 2", "0 1 ", "1", "5", "2", "ab". The byte lengths let an argument hold spaces and line
// feeds.
std::string RecordText(const DialogClientRecord& record) {
  std::ostringstream text;
  text << "record " << record.pid << ' ' << record.arguments.size() << ' ' << record.descriptors.size() << '\n';
  for (int descriptor : record.descriptors) text << descriptor << ' ';
  text << '\n';
  for (const std::string& argument : record.arguments) text << argument.size() << '\n' << argument << '\n';
  return text.str();
}

// Reads one record from `text`; false at its end or a damaged record.
bool ReadRecord(std::istringstream& text, DialogClientRecord& record) {
  std::string word;
  std::size_t arguments = 0;
  std::size_t descriptors = 0;
  // Extraction with >> skips the line feed left behind by the previous record's last argument.
  if (!(text >> word >> record.pid >> arguments >> descriptors) || word != "record") return false;
  record.descriptors.resize(descriptors);
  for (int& descriptor : record.descriptors) {
    if (!(text >> descriptor)) return false;
  }
  record.arguments.resize(arguments);
  for (std::string& argument : record.arguments) {
    std::size_t length = 0;
    // Takes exactly one line feed after the length, so that an argument starting with white space
    // keeps it.
    if (!(text >> length) || text.get() != '\n') return false;
    argument.resize(length);
    if (!text.read(argument.data(), static_cast<std::streamsize>(length))) return false;
  }
  return true;
}

}  // namespace

bool WriteAllBytes(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    // A write may take less than it was given: of 10 bytes with 4 written, the next round offers
    // the other 6.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool WriteDialogClientAnswer(const std::string& file, const DialogClientAnswer& answer) {
  // The temporary file lies beside the target, because rename cannot cross file systems.
  std::string temporary = file + ".XXXXXX";
  const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) return false;
  const std::string content = std::string(kKindNames[static_cast<std::size_t>(answer.kind)]) + " " +
                              std::to_string(answer.dataLength) + "\n" + answer.text;
  bool written = WriteAllBytes(descriptor, content);
  // Close comes first in the expression so that the descriptor is released even after a failed
  // write.
  written = close(descriptor) == 0 && written;
  if (!written || std::rename(temporary.c_str(), file.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  return true;
}

DialogClientAnswer ReadDialogClientAnswer(const char* file) {
  const std::optional<std::string> content = ReadWholeFile(file);
  const std::size_t lineEnd = content ? content->find('\n') : std::string::npos;
  // A missing file and a file without a line feed both end here, with the default answer, Cancel.
  if (lineEnd == std::string::npos) return {};
  std::istringstream line(content->substr(0, lineEnd));
  std::string name;
  DialogClientAnswer answer;
  if (!(line >> name >> answer.dataLength)) return {};
  const std::optional<DialogClientAnswer::Kind> kind = KindNamed(name);
  if (!kind) return {};
  answer.kind = *kind;
  answer.text = content->substr(lineEnd + 1);
  return answer;
}

bool AppendDialogClientRecord(const char* file, const DialogClientRecord& record) {
  if (file == nullptr) return false;
  const int descriptor = open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) return false;
  // The text is built whole beforehand, and O_APPEND puts it at the file's current end, behind
  // what other clients wrote.
  const bool written = WriteAllBytes(descriptor, RecordText(record));
  return close(descriptor) == 0 && written;
}

std::vector<DialogClientRecord> ReadDialogClientRecords(const std::string& file) {
  std::vector<DialogClientRecord> records;
  const std::optional<std::string> content = ReadWholeFile(file.c_str());
  if (!content) return records;
  std::istringstream text(*content);
  // Each round starts from a fresh record, since the last one was moved from. The first damaged
  // record ends the loop and the ones before it are kept.
  for (DialogClientRecord record; ReadRecord(text, record); record = DialogClientRecord()) {
    records.push_back(std::move(record));
  }
  return records;
}
