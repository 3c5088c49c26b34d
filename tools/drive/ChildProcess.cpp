/*
 * Forks to run a function in a child, and turns the child's wait status into an exit code or a
 * signal.
 */
#include "drive/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "drive/DriveFailure.h"

std::string ChildResult::Describe() const {
  return signal ? fmt::format("died: {}", strsignal(signal)) : fmt::format("exited with {}", exitCode);
}

ChildResult RunInChildProcess(const std::function<int()>& body) {
  // Output still buffered here would be copied by the fork and written by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    int exitCode = 1;
    Guarded("child process", [&] { exitCode = body(); });
    std::fflush(nullptr);
    // Skips the exit handlers and static destructors copied from the parent.
    _exit(exitCode);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0) throw DriveFailure("cannot run a child process");
  return WIFSIGNALED(status) ? ChildResult{0, WTERMSIG(status)} : ChildResult{WEXITSTATUS(status), 0};
}
