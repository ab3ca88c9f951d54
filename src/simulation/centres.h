#pragma once

#include "platform/page.h"
#include "platform/random.h"
#include "scenario/state.h"

namespace veskara {

/// Moves the wind at the low's centre toward the low index, the faster the stronger it blows.
void walk_low_wind(ScenarioState& state, Random& random);

/// While there is no low, one is born in one hour out of ten.
void roll_low_birth(ScenarioState& state, Random& random);

/// Moves the low with the wind and round the high. Far enough off the map, it becomes absent.
void move_low_marker(ScenarioState& state, Page& page);

/// Moves the high with the wind. Far enough off the map, it is replaced at once.
void move_high_marker(ScenarioState& state, Random& random, Page& page);

}  // namespace veskara
