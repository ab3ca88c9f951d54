/*
 * Runs a command in a forked child whose output goes to an anonymous memory file, which the parent
 * can read at any time, even after the child has ended.
 */
#include "window/process.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/eventually.h"

namespace veskara {

Process::Process(std::vector<std::string> command)
    : output_file_(memfd_create("output", MFD_CLOEXEC)), id_(fork()) {
  if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
  if (id_ > 0) return;

  prctl(PR_SET_PDEATHSIG, SIGKILL);
  dup2(output_file_, STDOUT_FILENO);
  dup2(output_file_, STDERR_FILENO);
  std::vector<char*> arguments(command.size() + 1);
  for (std::size_t i = 0; i < command.size(); ++i) {
    arguments[i] = command[i].data();
  }
  execvp(arguments.front(), arguments.data());
  _exit(127);
}

Process::~Process() {
  // SIGTERM first; SIGKILL follows only if five seconds bring no exit.
  for (const int signal : {SIGTERM, SIGKILL}) {
    if (!status_) send_signal(signal);
    exit_status(std::chrono::seconds(5));
  }
  close(output_file_);
}

void Process::send_signal(int signal) const { kill(id_, signal); }

std::optional<int> Process::exit_status(std::chrono::milliseconds limit) {
  int status = 0;
  // A child can be reaped once only, so the status is kept for later calls.
  if (!status_ && eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; }, limit)) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return status_;
}

std::string Process::read_output() const {
  // Opening by path gives a read position of its own, so the child's write position, shared
  // through the descriptor, stays put.
  std::ifstream file("/proc/self/fd/" + std::to_string(output_file_));
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace veskara
