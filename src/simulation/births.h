#pragma once

#include "platform/random.h"
#include "scenario/state.h"

namespace veskara {

// Where lows, highs and cells come from: at the start of a run, and whenever one is replaced.

inline Point random_centre_position(Random& random) {
  const float x = random.random_whole(400);
  const float y = random.random_whole(480);
  return {x, y};
}

inline void create_low(ScenarioState& state, Random& random) {
  state.move_low(random_centre_position(random));
  state.low_present = true;
}

inline void create_high(ScenarioState& state, Random& random) {
  state.move_high(random_centre_position(random));
  state.high_strength = random.random_whole(5) + 1;
}

/// Puts a cell somewhere at sea, without moisture. It keeps its temperature and storm countdown.
inline void respawn_at_sea(ScenarioState& state, int cell, Random& random) {
  state.cell_x[cell] = random.random_whole(470);
  state.cell_y[cell] = random.random_whole(300) + 180;
  state.cell_moisture[cell] = 0;
}

}  // namespace veskara
