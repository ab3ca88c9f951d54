#pragma once

#include "platform/screen.h"
#include "scenario/state.h"

namespace veskara {

/// Prints the title and every row of the panel, and leaves the cursor below them, in yellow.
void draw_side_panel(const ScenarioState& state, Screen& screen);

/// Announces a front, if there is one. The message stays until the screen is next cleared.
void draw_front_message(Front front, Screen& screen);

}  // namespace veskara
