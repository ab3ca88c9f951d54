#include "platform/console.h"
#include "platform/window.h"

int main() {
  using namespace veskara;
  return run_in_window([](WindowLink& link) {
    Screen screen;
    Console console(screen, link);
    screen.set_screen_mode();
    screen.print_text("month?   ? ", LineEnd::kNo);
    console.input_number();
  });
}
