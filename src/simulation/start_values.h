#pragma once

#include "platform/random.h"
#include "scenario/state.h"

namespace veskara {

/// Starts a run at hour 1 of day 1, with a new wind, low, high and cells.
void set_start_values(ScenarioState& state, Random& random);

/// On the first pass of a run, gives the places and the sea their temperatures from the normals.
void first_pass_fill(ScenarioState& state);

}  // namespace veskara
