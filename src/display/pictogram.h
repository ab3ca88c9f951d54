#pragma once

#include "platform/page.h"
#include "platform/random.h"
#include "scenario/state.h"

namespace veskara {

/// Pictures the home place's weather, and adds what falls there to the day rain and the day snow.
/// Drops and flakes are scattered by the weather's own generator.
void draw_condition_pictogram(ScenarioState& state, Random& random, Page& page);

}  // namespace veskara
