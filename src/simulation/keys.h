#pragma once

#include "platform/console.h"
#include "platform/screen.h"
#include "scenario/state.h"

namespace veskara {

/// What follows a key, or a pass.
enum class Next { kGoOn, kRestart };

/// Asks for the month wherever the text cursor stands, takes any number, and clears the screen.
void month_prompt(ScenarioState& state, Screen& screen, Console& console);

/// Carries out the command of the oldest waiting key, if there is one.
Next handle_key(ScenarioState& state, Screen& screen, Console& console);

}  // namespace veskara
