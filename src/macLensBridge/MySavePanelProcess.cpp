// The out-of-process dialog: the dialog client as a child process with two
// pipes. The child gets an argument vector, never a shell, and inherits only
// the standard descriptors and its two pipe ends, as descriptors 3 (its reply
// end) and 4 (its request end); every other descriptor of the browser stays
// out of it.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "MySavePanel.h"
#include "PluginManager.h"
#include "SocketDebug.h"

extern char** environ;

namespace {

// The client's place in the plug-in's bundle folder.
constexpr const char kClientPath[] = "/depends/DialogRunner";
constexpr int kChildReplyDescriptor = 3;
constexpr int kChildRequestDescriptor = 4;
// The child's descriptors from here on are closed.
constexpr int kFirstClosedDescriptor = 5;
constexpr std::int32_t kReplyHeaderSize = 8;
// A reply names one path; anything longer is not a reply.
constexpr std::int32_t kReplyBound = 64 * 1024;

void CloseDescriptor(int& descriptor) {
  if (descriptor >= 0) {
    close(descriptor);
    descriptor = -1;
  }
}

// Gives the descriptor a number of kFirstClosedDescriptor or more (close-on-exec), so that placing
// the child's ends at 3 and 4 cannot overwrite one of them; -1, the old one closed, when it cannot.
void MoveAboveChildDescriptors(int& descriptor) {
  if (descriptor < kFirstClosedDescriptor) {
    const int moved = fcntl(descriptor, F_DUPFD_CLOEXEC, kFirstClosedDescriptor);
    CloseDescriptor(descriptor);
    descriptor = moved;
  }
}

}  // namespace

int readn(int descriptor, void* buffer, unsigned int count) {
  char* bytes = static_cast<char*>(buffer);
  while (count > 0) {
    const ssize_t got = read(descriptor, bytes, count);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      return -1;
    }
    bytes += got;
    count -= static_cast<unsigned int>(got);
  }
  return 0;
}

int MySavePanel::runPanelOutOfProcess() {
  if (pipe2(_sendPipe, O_CLOEXEC) != 0 || pipe2(_recvPipe, O_CLOEXEC) != 0 || !startChild()) {
    closePipes();
    return 0;
  }
  CloseDescriptor(_recvPipe[1]);
  CloseDescriptor(_sendPipe[0]);
  const int result = waitForChildResponse() == 0 && !_filename.empty() ? 1 : 0;
  finishChild();
  return result;
}

bool MySavePanel::startChild() {
  const std::string folder = CPluginManager::GetInstance()->GetPluginPath();
  if (folder.empty() || folder[0] != '/') {
    return false;
  }
  MoveAboveChildDescriptors(_recvPipe[1]);
  MoveAboveChildDescriptors(_sendPipe[0]);
  if (_recvPipe[1] < 0 || _sendPipe[0] < 0) {
    return false;
  }
  std::string program = folder + kClientPath;
  std::string reply = std::to_string(kChildReplyDescriptor);
  std::string request = std::to_string(kChildRequestDescriptor);
  std::string argument = getProcessArgs();
  char* argv[] = {program.data(), reply.data(), request.data(), argument.data(), nullptr};

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) {
    return false;
  }
  pid_t child = -1;
  const bool started = posix_spawn_file_actions_adddup2(&actions, _recvPipe[1], kChildReplyDescriptor) == 0 &&
                       posix_spawn_file_actions_adddup2(&actions, _sendPipe[0], kChildRequestDescriptor) == 0 &&
                       posix_spawn_file_actions_addclosefrom_np(&actions, kFirstClosedDescriptor) == 0 &&
                       posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (started) {
    _childpid = child;
  }
  return started;
}

int MySavePanel::waitForChildResponse() {
  std::int32_t header[2];
  if (readn(_recvPipe[0], header, sizeof header) != 0) {
    return -1;
  }
  const std::int32_t dataLen = header[1];
  SocketDebug::print("PackType:%d, DataLen:%lld", header[0], static_cast<long long>(dataLen) - kReplyHeaderSize);
  if (dataLen <= kReplyHeaderSize || dataLen > kReplyBound) {
    return -1;
  }
  const unsigned bodyLength = static_cast<unsigned>(dataLen - kReplyHeaderSize);
  std::vector<char> body(bodyLength + 1, '\0');
  if (readn(_recvPipe[0], body.data(), bodyLength) != 0) {
    return -1;
  }
  return processRecvData(body.data()) ? 0 : -1;
}

void MySavePanel::finishChild() {
  if (_childpid > 0) {
    kill(_childpid, SIGKILL);
    while (waitpid(_childpid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  _childpid = -1;
  closePipes();
}

void MySavePanel::closePipes() {
  for (int* descriptor : {&_sendPipe[0], &_sendPipe[1], &_recvPipe[0], &_recvPipe[1]}) {
    CloseDescriptor(*descriptor);
  }
}
