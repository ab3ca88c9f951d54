#pragma once

#include "platform/page.h"
#include "platform/random.h"
#include "scenario/state.h"

namespace veskara {

/// Sizes the low's catchment by the last low index, and empties the index for this pass's sum.
void prepare_low_catchment(ScenarioState& state);

/// Sums the moisture in the low's catchment, and moves every cell by the wind, the barriers and the
/// high. Each cell is erased, moved and drawn before the next is touched.
void cell_pass_1(ScenarioState& state, Random& random, Page& page);

/// Swirls every cell counter-clockwise round the low, with a little jitter.
void cell_pass_2(ScenarioState& state, Random& random, Page& page);

/// Turns the catchment's sum into the low index: greater over a warm sea, halved in the cold
/// months.
void scale_low_index(ScenarioState& state);

}  // namespace veskara
