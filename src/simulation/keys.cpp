/*
 * Asks for the month at the start of a run, and turns at most one waiting key per call into a
 * change of display mode, view or cell moisture. The restart key alone changes what follows: it
 * touches no state here, but hands its answer back to the caller.
 */
#include "simulation/keys.h"

#include <string>

namespace veskara {
namespace {

char lower_case(char key) {
  return 'A' <= key && key <= 'Z' ? static_cast<char>(key - 'A' + 'a') : key;
}

void select_mode(DisplayMode mode, ScenarioState& state, Screen& screen) {
  state.display_mode = mode;
  screen.clear_screen();
}

// `view_on` has to be one of the three flags in `state`. It is set last, since clearing the flags
// afterwards would switch it off again.
void select_view(bool& view_on, ScenarioState& state, Screen& screen) {
  state.temp_view_on = state.month_totals_view_on = state.running_totals_view_on = false;
  view_on = true;
  screen.clear_screen();
}

// At 36 a cell is above the highest census limit, 34, but not past 38, where the hourly model
// drops it to 25.
void boost_moisture(ScenarioState& state) {
  for (int cell = 1; cell <= kCellCount; ++cell) {
    state.cell_moisture[cell] = 36;
  }
}

}  // namespace

void month_prompt(ScenarioState& state, Screen& screen, Console& console) {
  screen.print_text("month?   ", LineEnd::kNo);
  screen.print_text("? ", LineEnd::kNo);
  state.month = console.input_number();
  screen.clear_screen();
}

Next handle_key(ScenarioState& state, Screen& screen, Console& console) {
  const std::string key_string = console.read_key();
  // An empty string, or one of several characters, carries no command.
  if (key_string.size() != 1) return Next::kGoOn;

  // clang-format off
  switch (lower_case(key_string.front())) {
    case 'q': select_mode(DisplayMode::kRadar, state, screen); break;
    case 'a': select_mode(DisplayMode::kDot, state, screen); break;
    case 'e': select_mode(DisplayMode::kSecondDot, state, screen); break;
    case 't': select_mode(DisplayMode::kTrail, state, screen); break;
    case 'h': select_mode(DisplayMode::kStorm, state, screen); break;
    case 'z': select_view(state.temp_view_on, state, screen); break;
    case 'r': select_view(state.month_totals_view_on, state, screen); break;
    case 'y': select_view(state.running_totals_view_on, state, screen); break;
    case 'p': boost_moisture(state); break;
    case 'n': return Next::kRestart;
    default: break;
  }
  // clang-format on
  return Next::kGoOn;
}

}  // namespace veskara
