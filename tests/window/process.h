#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace veskara {

/// A child process, which does not outlive this object.
class Process {
 public:
  /// Runs `command`, with both its output streams going to `read_output`.
  explicit Process(std::vector<std::string> command);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  void send_signal(int signal) const;

  /// The exit status (128 and up for a signal), or nothing if it still runs after `limit`.
  std::optional<int> exit_status(std::chrono::milliseconds limit);

  /// All that it has written so far.
  std::string read_output() const;

 private:
  int output_file_;
  pid_t id_;
  std::optional<int> status_;
};

}  // namespace veskara
