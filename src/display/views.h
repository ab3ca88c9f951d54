#pragma once

#include "platform/screen.h"
#include "scenario/state.h"

namespace veskara {

/// Prints the chosen view, if any, beside the places: their temperatures, or their rain with their
/// snow above it.
void draw_views(const ScenarioState& state, Screen& screen);

}  // namespace veskara
