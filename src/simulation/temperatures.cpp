/*
 * Moves the temperatures of the places and the sea through the day and keeps the records of highs
 * and lows. Day highs and day lows are the fixed points; the current temperature climbs and falls
 * between them by shares of their difference. The sea follows the home place slowly.
 */
#include "simulation/temperatures.h"

#include <algorithm>

#include "simulation/pull.h"

namespace veskara {
namespace {

void widen(Extremes& extremes, const ScenarioState& state, int place) {
  extremes.max_high = std::max(extremes.max_high, state.day_high[place]);
  extremes.min_high = std::min(extremes.min_high, state.day_high[place]);
  extremes.max_low = std::max(extremes.max_low, state.day_low[place]);
  extremes.min_low = std::min(extremes.min_low, state.day_low[place]);
}

float day_span(const ScenarioState& state, int place) {
  return state.day_high[place] - state.day_low[place];
}

float near_normal(float value, float normal) { return std::clamp(value, normal - 20, normal + 20); }

}  // namespace

// Starts from the home place alone; the update of the extremes later in the pass brings in the
// others.
void restart_todays_extremes(ScenarioState& state) {
  if (state.hour != 4) return;
  state.today.max_high = state.today.min_high = state.day_high[kHome];
  state.today.max_low = state.today.min_low = state.day_low[kHome];
}

void follow_sea_temperature(ScenarioState& state) {
  if (++state.sea_follow_count < 10) return;
  state.sea_follow_count = 0;
  // A sea at 60 under a home place at 60.5 steps up to 61 and back to 60, so it stays.
  pull_toward(state.sea_temp, state.current_temp[kHome], 1);
}

void update_extremes(ScenarioState& state) {
  widen(state.home, state, kHome);
  for (int place = 1; place <= kPlaceCount; ++place) {
    widen(state.all, state, place);
    widen(state.today, state, place);
  }
}

void warm_by_day(ScenarioState& state) {
  if (state.hour < 7 || state.hour > 14) return;
  for (int place = 1; place <= kPlaceCount; ++place) {
    // Eight hours of an eighth: from a low of 52 to a high of 76 a place gains 3 an hour and
    // arrives at hour 14.
    state.current_temp[place] += day_span(state, place) / 8;
  }
}

bool is_night(float hour) { return hour < 4 || (16 < hour && hour < 25); }

void cool_by_night(ScenarioState& state) {
  for (int place = 1; place <= kPlaceCount; ++place) {
    // The ten cooling hours take off ten elevenths of an unchanged span: 20 of 22 degrees. The
    // dawn reset closes the rest.
    state.current_temp[place] -= day_span(state, place) / 11;
  }
}

void clamp_temperatures(ScenarioState& state) {
  for (int place = 1; place <= kPlaceCount; ++place) {
    float& high = state.day_high[place];
    float& low = state.day_low[place];
    low = std::clamp(low, high - 40, high - 10);
    // The normals have the last word, even over the gap of 10 degrees. A high of 95 and a low of
    // 80, with normals of 60 and 62, end at 80 both.
    low = near_normal(low, state.normal_low[place]);
    high = near_normal(high, state.normal_high[place]);
  }
}

void dawn_reset(ScenarioState& state) {
  if (state.hour == 5) state.current_temp = state.day_low;
}

}  // namespace veskara
