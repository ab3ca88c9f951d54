#pragma once

#include "scenario/state.h"

namespace veskara {

/// Loads the month's normal highs and lows. A month that is not exactly one of 1 to 12 leaves them
/// as they were.
void fill_monthly_normals(ScenarioState& state);

}  // namespace veskara
