// The weather never raises a run-time error. This program does, at every key, to open the error
// box.

#include "platform/console.h"
#include "platform/table.h"
#include "platform/window.h"

int main() {
  using namespace veskara;
  return run_in_window([](WindowLink& link) {
    Screen screen;
    Console console(screen, link);
    while (true) {
      console.step([] { check_subscript(1, 1); });
      screen.print_text("went on", LineEnd::kYes);
      console.wait_for_key();
    }
  });
}
