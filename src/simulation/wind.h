#pragma once

#include "platform/random.h"
#include "scenario/state.h"

namespace veskara {

/// Every hour the speed changes by up to 3, within 1 to 25.
void walk_wind_speed(ScenarioState& state, Random& random);

/// In three hours out of ten the wind turns, mostly toward the north or the east.
void change_wind_direction(ScenarioState& state, Random& random);

/// How far the wind carries a cell, the low and the high in one pass.
Point cell_drift(const ScenarioState& state);
Point low_drift(const ScenarioState& state);
Point high_drift(const ScenarioState& state);

}  // namespace veskara
