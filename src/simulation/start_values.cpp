/*
 * Starts a run in two stages, because the normals depend on the month and are filled in only
 * during the first pass. The first stage sets the clock, wind, centres and cells and leaves a mark
 * in the home place's day high; the second finds the mark, copies the normals and thereby removes
 * it.
 */
#include "simulation/start_values.h"

#include <cmath>

#include "simulation/births.h"

namespace veskara {
namespace {

// A day high at home that no weather reaches: the places still wait for their temperatures.
constexpr float kUnfilledMark = -100;

// Limits that the first real values push aside: a first day high of 71 makes both the highest and
// the lowest high 71.
constexpr Extremes kNoExtremesYet{.max_high = 0, .min_high = 100, .max_low = 0, .min_low = 100};

}  // namespace

void set_start_values(ScenarioState& state, Random& random) {
  state.hour = 1;
  state.day = 1;
  state.wind_dir = static_cast<int>(random.random_whole(9)) + 1;
  state.wind_speed = random.random_whole(25);
  create_low(state, random);
  create_high(state, random);
  for (int cell = 1; cell <= kCellCount; ++cell) {
    respawn_at_sea(state, cell, random);
    // Set after the respawn, so that these values, -2 to 2, are the ones that stay.
    state.cell_moisture[cell] = random.random_whole(5) - 2;
  }
  state.home = state.all = state.today = kNoExtremesYet;
  state.day_high[kHome] = kUnfilledMark;
  state.low_index = 0;
  state.low_wind = 0;
}

void first_pass_fill(ScenarioState& state) {
  if (state.day_high[kHome] != kUnfilledMark) return;
  state.current_temp = state.normal_low;
  state.day_low = state.normal_low;
  state.day_high = state.normal_high;
  // Rounds down to whole degrees: 71 and 52 give 61.
  state.sea_temp = std::floor((state.day_high[kHome] + state.day_low[kHome]) / 2);
}

}  // namespace veskara
