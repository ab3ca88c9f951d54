/*
 * Turns the cells over each place into one condition code, and the codes into amounts of rain and
 * snow. The totals read the stored codes, so these must be computed first in each pass.
 */
#include "simulation/conditions.h"

#include <algorithm>

#include "scenario/precipitation.h"

namespace veskara {

void compute_condition_codes(ScenarioState& state) {
  state.condition_code = {};
  for (int cell = 1; cell <= kCellCount; ++cell) {
    const int hit_place = place_hit_by(state.cell_position(cell));
    if (hit_place == kNoPlace) continue;

    int& code = state.condition_code[hit_place];
    const float moisture = state.cell_moisture[cell];
    if (precipitates(moisture)) {
      const int kind = state.current_temp[hit_place] < 35 ? kSnow : kRain;
      // Codes rise with severity, so the greatest wins: moisture 16 at 30 degrees has intensity 3
      // and gives 1503.
      code = std::max(code, kind + intensity_of(moisture));
    } else if (moisture > -6 && code < kMostClouds) {
      // Stopping at 499 keeps a count of clouds from turning into the code for rain.
      ++code;
    }
  }
}

void add_precipitation_totals(ScenarioState& state) {
  for (int place = 1; place <= kPlaceCount; ++place) {
    const float rain = rain_amount(state.condition_code[place]);
    const float snow = snow_amount(state.condition_code[place]);
    state.month_rain[place] += rain;
    state.month_snow[place] += snow;
    state.running_rain[place] += static_cast<double>(rain);
    state.running_snow[place] += static_cast<double>(snow);
  }
}

}  // namespace veskara
