/*
 * Sets each place's high at hour 4 and its low at hour 17. Both go through the same steps, with a
 * `Variant` naming the arrays and amounts: shifts by the low and the high, random drift, weather
 * at the home place, a front, and pulls toward the normals. A front that has been rolled waits in
 * the state until the next of these updates uses it up.
 */
#include "simulation/daily_update.h"

#include <array>
#include <cmath>

#include "display/side_panel.h"
#include "scenario/precipitation.h"
#include "simulation/pull.h"

namespace veskara {
namespace {

// A random whole number of degrees, with both limits included.
struct Degrees {
  float least;
  float most;

  // The added 1 brings in the upper limit: for -2 to +2 it draws 0 to 4 and adds that to -2.
  float draw(Random& random) const { return least + random.random_whole(most - least + 1); }
};

float clear_sky_bonus(int home_code, Random& /*random*/) { return home_code == kClear ? 1 : 0; }

float cloudy_night_bonus(int home_code, Random& random) {
  // Only a count of 5 to 23 clouds qualifies; codes for rain and snow lie far above.
  return 4 < home_code && home_code < 24 ? random.random_whole(5) : 0;
}

// All that differs between the update of the highs and that of the lows.
struct Variant {
  // Pointers to members, so that one function can work on either pair of arrays in the state.
  PerPlace<float> ScenarioState::*values;
  PerPlace<float> ScenarioState::*normals;
  Degrees drift;
  float (*condition_bonus)(int home_code, Random& random);
  Degrees cold_front_fall;
  Degrees warm_front_rise;
};

constexpr Variant kHighVariant{
    .values = &ScenarioState::day_high,
    .normals = &ScenarioState::normal_high,
    .drift = {-2, +2},
    .condition_bonus = clear_sky_bonus,
    .cold_front_fall = {3, 7},
    .warm_front_rise = {3, 7},
};

constexpr Variant kLowVariant{
    .values = &ScenarioState::day_low,
    .normals = &ScenarioState::normal_low,
    .drift = {-1, +3},
    .condition_bonus = cloudy_night_bonus,
    .cold_front_fall = {6, 12},
    .warm_front_rise = {3, 6},
};

// The places column by column, in the order in which they draw their shifts.
constexpr std::array<int, kPlaceCount> kSweepOrder{1, 8, 6, 7, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14};

// How far the whole land stands from its normals.
float anomaly_of(const PerPlace<float>& values, const PerPlace<float>& normals) {
  float excess = 0;
  for (int place = 1; place <= kPlaceCount; ++place) {
    excess += values[place] - normals[place];
  }
  // Rounding is downward, not toward zero: an excess of 20 over 14 places gives 1, but -20 gives
  // -2.
  return std::floor(excess / kPlaceCount);
}

// It is colder behind the low and ahead of the high, and warmer on their other sides.
void shift_by_centres(PerPlace<float>& values, const ScenarioState& state, Random& random) {
  // A random number is drawn only for a place that passes the test, so the order of places and of
  // sweeps decides which place gets which number.
  const auto sweep = [&](auto holds_for_column, float sign, float range) {
    for (const int place : kSweepOrder) {
      if (holds_for_column(kPlaces[place].column_x))
        values[place] += sign * random.random_whole(range);
    }
  };
  sweep([&](float x) { return x < state.low_x; }, -1, 5);
  sweep([&](float x) { return x > state.low_x; }, +1, 5);
  // A high of strength 3 shifts by 0 to 2 degrees, and one of strength 1 by nothing.
  sweep([&](float x) { return x > state.high_x; }, -1, state.high_strength);
  sweep([&](float x) { return x < state.high_x; }, +1, state.high_strength);
}

void update_places(const Variant& variant, ScenarioState& state, Random& random, Screen& screen) {
  PerPlace<float>& values = state.*variant.values;
  const PerPlace<float>& normals = state.*variant.normals;

  // Taken before any value changes, so every place is pulled toward its normal plus the same
  // offset.
  const float anomaly = anomaly_of(values, normals);
  shift_by_centres(values, state, random);
  for (int place = 1; place <= kPlaceCount; ++place) {
    float& value = values[place];
    value += variant.drift.draw(random);
    pull_toward(value, normals[place] + anomaly, 1);
    value += variant.condition_bonus(state.condition_code[kHome], random);
    if (state.front_event == Front::kCold) value -= variant.cold_front_fall.draw(random);
    if (state.front_event == Front::kWarm) value += variant.warm_front_rise.draw(random);
    // This last pull aims at the bare normal, so it also works against the anomaly and the front
    // just applied.
    pull_toward(value, normals[place], 2);
  }
  draw_front_message(state.front_event, screen);
  // Cleared only after the loop and the message have read it; a front thus acts on one update, on
  // all places.
  state.front_event = Front::kNone;
}

PerPlace<int> count_wet_cells(const ScenarioState& state) {
  PerPlace<int> wet_cell_count;
  for (int cell = 1; cell <= kCellCount; ++cell) {
    // Wet cells over no place are counted in slot 0, which the caller skips.
    if (state.cell_moisture[cell] > 1) ++wet_cell_count[place_under(state.cell_position(cell))];
  }
  return wet_cell_count;
}

float cooling_under(int wet_cells) {
  if (wet_cells >= 74) return 8;
  if (wet_cells >= 25) return 5;
  if (wet_cells >= 7) return 3;
  return wet_cells >= 1 ? 1 : 0;
}

void warm_dry_and_cool_wet_places(ScenarioState& state, Random& random) {
  const PerPlace<int> wet_cell_count = count_wet_cells(state);
  for (int place = 1; place <= kPlaceCount; ++place) {
    float& high = state.day_high[place];
    const float normal = state.normal_high[place];
    // The limit is tested before the rise, so a high 9 above normal may end 11 above it.
    if (wet_cell_count[place] == 0 && high < normal + 10) high += random.random_whole(2) + 1;
    // Likewise, a high 6 below normal with 80 wet cells falls by 8, to 14 below.
    if (high > normal - 7) high -= cooling_under(wet_cell_count[place]);
  }
}

}  // namespace

void roll_front(ScenarioState& state, Random& random) {
  // The roll is 0 to 49, so each kind of front has one chance in 50. Any front not yet used is
  // dropped.
  const float front_roll = random.random_whole(50);
  state.front_event = Front::kNone;
  if (front_roll == 1) state.front_event = Front::kCold;
  if (front_roll == 48) state.front_event = Front::kWarm;
}

void daily_high_update(ScenarioState& state, Random& random, Screen& screen) {
  // Nothing records that the update has run, so a second call within the hour would repeat it.
  if (state.hour != 4) return;
  update_places(kHighVariant, state, random, screen);
  // This follows the pulls toward the normals, which would otherwise undo part of it in the same
  // update.
  warm_dry_and_cool_wet_places(state, random);
}

void nightly_low_update(ScenarioState& state, Random& random, Screen& screen) {
  if (state.hour == 17) update_places(kLowVariant, state, random, screen);
}

}  // namespace veskara
