// DialogRunner, the dialog client: shows one file dialog for the plug-in out of
// the browser's process and replies with the user's choice.
//
//   DialogRunner REPLY_DESCRIPTOR REQUEST_DESCRIPTOR DIALOG_TEXT
//
// It writes one reply to the reply descriptor: a header of two 32-bit integers
// in the host's byte order, the reply's kind (1 a choice, 0 nothing chosen) and
// the length of the whole reply including the header, then for a choice an XML
// body whose root holds the chosen path in "FilePath". The request descriptor
// is never written to by the plug-in; it reads end of file once the plug-in is
// done with the dialog. On this machine the dialog is answered by the host
// (DialogClientControl.h), which may also have it misbehave for tests.
// Exit status 0 once answered, 1 when the reply cannot be written, 2 for a
// wrong argument vector.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "DialogClientControl.h"

namespace {

constexpr std::int32_t kNothingChosen = 0;
constexpr std::int32_t kChoice = 1;
constexpr std::size_t kHeaderSize = 8;

// A descriptor number given as a decimal text; -1 when it is not one.
int DescriptorAt(const char* text) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || value < 0 || value > 65535) return -1;
  return static_cast<int>(value);
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string ChoiceBody(const std::string& path) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><DialogResult><FilePath>" + Escaped(path) +
         "</FilePath></DialogResult>";
}

bool Reply(int descriptor, std::int32_t kind, std::uint32_t dataLength, std::string_view body) {
  char header[kHeaderSize];
  std::memcpy(header, &kind, 4);
  std::memcpy(header + 4, &dataLength, 4);
  return WriteAllBytes(descriptor, std::string_view(header, kHeaderSize)) && WriteAllBytes(descriptor, body);
}

bool ReplyWithBody(int descriptor, std::string_view body) {
  return Reply(descriptor, kChoice, static_cast<std::uint32_t>(kHeaderSize + body.size()), body);
}

// Blocks until the plug-in closes its end of the request pipe (or ends this process).
void AwaitEndOfRequests(int descriptor) {
  char byte;
  for (;;) {
    const ssize_t got = read(descriptor, &byte, 1);
    if (got == 0 || (got < 0 && errno != EINTR)) return;
  }
}

std::vector<int> OpenDescriptors() {
  std::vector<int> descriptors;
  DIR* folder = opendir("/proc/self/fd");
  if (folder == nullptr) return descriptors;
  while (const dirent* entry = readdir(folder)) {
    const int descriptor = DescriptorAt(entry->d_name);
    if (descriptor >= 0 && descriptor != dirfd(folder)) descriptors.push_back(descriptor);
  }
  closedir(folder);
  std::sort(descriptors.begin(), descriptors.end());
  return descriptors;
}

void Record(char** argv) {
  const char* file = std::getenv(kDialogRecordVariable);
  if (file == nullptr) return;
  DialogClientRecord record;
  record.pid = static_cast<long>(getpid());
  record.arguments.assign(argv + 1, argv + 4);
  record.descriptors = OpenDescriptors();
  AppendDialogClientRecord(file, record);
}

bool Answer(int replyDescriptor, int requestDescriptor, const DialogClientAnswer& answer) {
  using Kind = DialogClientAnswer::Kind;
  switch (answer.kind) {
    case Kind::Choose:
      return ReplyWithBody(replyDescriptor, ChoiceBody(answer.text));
    case Kind::Body:
      return ReplyWithBody(replyDescriptor, answer.text);
    case Kind::DataLength:
      return Reply(replyDescriptor, kChoice, answer.dataLength, answer.text);
    case Kind::Exit:
      return true;
    case Kind::ClosePipe:
      close(replyDescriptor);
      AwaitEndOfRequests(requestDescriptor);
      return true;
    case Kind::Cancel:
      break;
  }
  return Reply(replyDescriptor, kNothingChosen, kHeaderSize, {});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const int replyDescriptor = DescriptorAt(argv[1]);
  const int requestDescriptor = DescriptorAt(argv[2]);
  if (replyDescriptor < 0 || requestDescriptor < 0) return 2;
  Record(argv);
  const DialogClientAnswer answer = ReadDialogClientAnswer(std::getenv(kDialogAnswerVariable));
  return Answer(replyDescriptor, requestDescriptor, answer) ? 0 : 1;
}
