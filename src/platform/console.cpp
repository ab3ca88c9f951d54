/*
 * Passes keys from the window to the simulation, and pictures of the screen back to the window.
 * Typed numbers and error reports wait for the user, and while they do the window shows an altered
 * copy of the screen.
 */
#include "platform/console.h"

#include <optional>
#include <string_view>
#include <thread>

#include "platform/error_box.h"
#include "platform/number_entry.h"

namespace veskara {

std::string Console::read_key() {
  std::this_thread::yield();
  if (link_.picture_wanted()) link_.show(screen_.picture());

  const std::optional<Key> key = link_.take_key();
  if (!key) return {};
  // The NUL comes first and counts as a character, so an extended key gives a string of length
  // two.
  if (key->character == '\0') return {'\0', static_cast<char>(key->scan_code)};
  return {key->character};
}

float Console::input_number() {
  NumberEntry entry;
  while (true) {
    const char character = wait_at_block_cursor().character;
    if (character == kEnter) break;
    if (character == kBackspace) {
      // The screen follows the entry: a character is removed or echoed only if the entry accepted
      // the change.
      if (entry.take_back()) screen_.take_back_character();
    } else if (entry.add(character)) {
      screen_.print_text({&character, 1}, LineEnd::kNo);
    }
  }
  screen_.print_text("", LineEnd::kYes);
  return entry.value();
}

// The cursor, like the error box, is drawn on a copy and leaves no trace on the screen itself.
Key Console::wait_at_block_cursor() {
  constexpr std::string_view kFullBlock = "\xDB";
  Screen shown = screen_;
  shown.print_text(kFullBlock, LineEnd::kNo);
  return link_.wait_and_take_key(shown.picture());
}

void Console::report(const RunTimeError& error, int line) {
  Screen shown = screen_;
  draw_error_box(error, line, shown);
  // This only asks for the stop; the check that step() makes after reporting throws Stopped.
  if (link_.wait_for_answer(shown.picture()) == Answer::kNo) link_.request_stop();
  link_.show(screen_.picture());
}

}  // namespace veskara
