/*
 * Changes the wind once an hour and turns it into movement in whole pixels for the cells, the low
 * and the high. A table gives each of the nine directions its steps, and the drift functions
 * multiply a step by the speed divided by a pace, rounded down. They only read the state, so
 * moving things is up to the caller.
 */
#include "simulation/wind.h"

#include <algorithm>
#include <cmath>

namespace veskara {
namespace {

// Screen coordinates: y grows downward, so north is negative.
constexpr Point kNorth{0, -1};
constexpr Point kSouth{0, +1};
constexpr Point kEast{+1, 0};
constexpr Point kWest{-1, 0};

// The wind speed that it takes to move something one pixel in a pass.
constexpr float kSlow = 6;
constexpr float kFast = 4;

struct WindSteps {
  Point cell;
  Point low;
  Point high;  // It never goes west: a wind that blows that way moves it slowly east.
  float high_pace;
};

// clang-format off
constexpr ByWindDirection<WindSteps> kWindSteps{{{
    // cell           low              high
    {kSouth + kWest,  kSouth + kWest,  kSouth + kEast, kSlow},  // 1
    {kSouth,          kSouth,          kSouth,         kFast},  // 2
    {kSouth + kEast,  kSouth + kEast,  kSouth + kEast, kFast},  // 3
    {kWest,           kWest,           kEast,          kSlow},  // 4
    {kNorth,          kNorth + kEast,  kNorth + kEast, kFast},  // 5
    {kEast,           kEast,           kEast,          kFast},  // 6
    {kNorth + kWest,  kNorth + kWest,  kNorth + kEast, kSlow},  // 7
    {kNorth,          kNorth,          kNorth,         kFast},  // 8
    {kNorth + kEast,  kNorth + kEast,  kNorth + kEast, kFast},  // 9
}}};
// clang-format on

}  // namespace

void walk_wind_speed(ScenarioState& state, Random& random) {
  // A run can start with a speed of 0; the first walk lifts it to at least 1.
  state.wind_speed = std::clamp(state.wind_speed + random.random_whole(7) - 3, 1.0F, 25.0F);
}

// One roll decides both cases. From 10 to 29 the new direction is 5 to 9; below 10 the second draw
// replaces the first with 1 to 9. Either can land on the old direction.
void change_wind_direction(ScenarioState& state, Random& random) {
  const float direction_roll = random.random_whole(100);
  if (direction_roll < 30) state.wind_dir = static_cast<int>(random.random_whole(5)) + 5;
  if (direction_roll < 10) state.wind_dir = static_cast<int>(random.random_whole(9)) + 1;
}

Point cell_drift(const ScenarioState& state) {
  // At speed 13 the factor is 2, so direction 1 carries a cell 2 pixels west and 2 south. Below 6
  // nothing moves.
  return kWindSteps[state.wind_dir].cell * std::floor(state.wind_speed / kSlow);
}

Point low_drift(const ScenarioState& state) {
  return kWindSteps[state.wind_dir].low * std::floor(state.wind_speed / kSlow);
}

// The pace depends on the direction: speed 13 moves the high 3 pixels a pass in direction 3, but 2
// in direction 1.
Point high_drift(const ScenarioState& state) {
  const WindSteps& steps = kWindSteps[state.wind_dir];
  return steps.high * std::floor(state.wind_speed / steps.high_pace);
}

}  // namespace veskara
