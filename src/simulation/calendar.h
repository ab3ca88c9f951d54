#pragma once

#include "platform/console.h"
#include "platform/screen.h"
#include "scenario/state.h"

namespace veskara {

/// Waits for a key in each of the four passes of the year's last hour. The key stays in the buffer,
/// so it also acts as a command.
void year_end_pause(const ScenarioState& state, Console& console);

/// Begins a new day, month and year when they are due. A new day clears the screen.
void roll_calendar(ScenarioState& state, Screen& screen);

}  // namespace veskara
