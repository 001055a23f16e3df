/*
 * Starts the configured opener with the path as its one argument, waits for it to exit and turns
 * exit status 0 into true. One mutex covers the program name and the whole of openFile(), so
 * setOpener() on another thread blocks until a running open has finished.
 */
#include "Workspace.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <mutex>
#include <utility>

extern char** environ;

namespace appkit {
namespace {

constexpr const char kDefaultOpener[] = "xdg-open";

std::mutex& openerLock() {
  static std::mutex lock;
  return lock;
}

std::string& opener() {
  static std::string program = kDefaultOpener;
  return program;
}

// The child's exit status, or -1 when it could not be collected.
int reap(pid_t child) {
  int status = 0;
  pid_t reaped;
  do {
    // A signal handler can interrupt the wait; without the retry the child would stay uncollected.
    reaped = waitpid(child, &status, 0);
  } while (reaped < 0 && errno == EINTR);
  // A child ended by a signal has no exit status and also gives -1.
  return reaped == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

void Workspace::setOpener(std::string program) {
  std::lock_guard<std::mutex> hold(openerLock());
  opener() = program.empty() ? kDefaultOpener : std::move(program);
}

bool Workspace::openFile(const std::string& path) {
  std::lock_guard<std::mutex> hold(openerLock());
  std::string program = opener();
  std::string argument = path;
  char* argv[] = {program.data(), argument.data(), nullptr};
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  pid_t child = -1;
  const bool started = posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0 &&
                       posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  return started && reap(child) == 0;
}

}  // namespace appkit
