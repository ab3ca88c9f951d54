#pragma once

#include "scenario/state.h"

namespace veskara {

/// Finds each place's weather from the cells over it: the heaviest rain or snow, or else a count of
/// the clouds.
void compute_condition_codes(ScenarioState& state);

/// Adds this pass's rain and snow to every place's month and running totals.
void add_precipitation_totals(ScenarioState& state);

}  // namespace veskara
