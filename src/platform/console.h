#pragma once

#include <string>

#include "platform/run_time_error.h"
#include "platform/screen.h"
#include "platform/window_link.h"

namespace veskara {

/// The simulation's side of the window: keys, waits, and the checks between steps. Whatever waits
/// here first shows the screen, and throws Stopped at the stop request.
class Console {
 public:
  Console(Screen& screen, WindowLink& link) : screen_(screen), link_(link) {}

  /// Takes the oldest key without waiting: empty if there is none, its character, or for an
  /// extended key NUL and the scan code. This is also when the window gets a picture it asked for.
  std::string read_key();

  /// Waits for a new key press, which stays in the buffer. Keys already there do not end the wait.
  void wait_for_key() { link_.wait_for_key_press(screen_.picture()); }

  /// Lets the user type a number at the text cursor, up to Enter. An empty entry gives 0.
  float input_number();

  /// Throws Stopped at the stop request, and waits while Pause holds.
  void check_stop_request() {
    if (link_.paused()) link_.wait_while_paused(screen_.picture());
    if (link_.stop_requested()) throw Stopped{};
  }

  /// Runs one step of the program and then the stop check. A run-time error abandons the step and
  /// opens the error box, which names the step by the line of this call.
  void step(auto action, int line = __builtin_LINE()) {
    try {
      action();
    } catch (const RunTimeError& error) {
      report(error, line);
    }
    check_stop_request();
  }

 private:
  Key wait_at_block_cursor();
  void report(const RunTimeError& error, int line);

  Screen& screen_;
  WindowLink& link_;
};

}  // namespace veskara
