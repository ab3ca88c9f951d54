#pragma once

#include "platform/page.h"
#include "platform/random.h"
#include "scenario/state.h"

namespace veskara {

/// How many cells are strong, by their moisture. Too many of them damp the whole field.
struct Census {
  int cells_over_23 = 0;
  int cells_over_27 = 0;
  int cells_over_34 = 0;
};

/// Counts the strong cells, and lets the storms over land grow or collapse.
Census census_and_land_storms(ScenarioState& state, Random& random);

/// One hour in the life of every cell: it grows at sea and near the low, takes the temperature
/// below it, dries, and may die. Over a warm sea a death now and then seeds a land storm.
void hourly_moisture_model(ScenarioState& state, const Census& census, Random& random, Page& page);

}  // namespace veskara
