/*
 * Moves the low and the high across the map and lets the low's wind follow its index. Each marker
 * is erased at the old position before the centre moves and drawn at the new one after it, so the
 * stored position must not change between calls without its marker being dealt with.
 */
#include "simulation/centres.h"

#include <algorithm>

#include "display/markers.h"
#include "simulation/births.h"
#include "simulation/quadrants.h"
#include "simulation/wind.h"

namespace veskara {
namespace {

void step_low_wind(ScenarioState& state, float range, Random& random) {
  if (state.low_index > state.low_wind) state.low_wind += random.random_whole(range);
  // This tests the wind as just raised, so a step that overshoots the index can be taken back at
  // once.
  if (state.low_wind > state.low_index) state.low_wind -= random.random_whole(range);
}

Point turn_round_high(Point low, const ScenarioState& state) {
  const float reach = 40 * state.high_strength;
  for (const Quadrant& quadrant : kQuadrants) {
    if (quadrant.contains(low, state.high_centre(), {reach, reach})) low += quadrant.clockwise;
  }
  return low;
}

// A centre's last marker is never erased: it stays where it left until the screen is cleared.
bool has_left(Point centre) {
  return centre.x < -50 || centre.x > 550 || centre.y < -50 || centre.y > 530;
}

}  // namespace

void walk_low_wind(ScenarioState& state, Random& random) {
  step_low_wind(state, 3, random);
  for (const float threshold : {38.0F, 73.0F, 114.0F}) {
    // Each threshold passed adds a step: a wind of 80 under an index of 100 rises by 0 to 2, then
    // twice by 0 or 1, so by 4 at most.
    if (state.low_wind > threshold) step_low_wind(state, 2, random);
  }
  state.low_wind = std::max(state.low_wind, 1.0F);
}

void roll_low_birth(ScenarioState& state, Random& random) {
  // The roll is drawn even while a low is present, so the random sequence advances either way.
  const float low_birth_roll = random.random_whole(100);
  if (!state.low_present && low_birth_roll < 10) create_low(state, random);
}

void move_low_marker(ScenarioState& state, Page& page) {
  if (state.low_present) erase_low_marker(state.low_centre(), page);
  state.move_low(turn_round_high(state.low_centre() + low_drift(state), state));
  if (state.low_present) draw_low_marker(state.low_centre(), page);
  if (has_left(state.low_centre())) state.low_present = false;
}

void move_high_marker(ScenarioState& state, Random& random, Page& page) {
  erase_high_marker(state.high_centre(), page);
  state.move_high(state.high_centre() + high_drift(state));
  draw_high_marker(state.high_centre(), page);
  if (has_left(state.high_centre())) create_high(state, random);
}

}  // namespace veskara
