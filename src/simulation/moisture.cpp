/*
 * Runs the hourly life of the cells in two sweeps. The first counts the strong cells and steps the
 * land storms; the second takes that count and lets each cell drift at random, grow at sea, take
 * on the temperature below it, dry out and perhaps die. A death puts the cell back at sea and may
 * turn it into the seed of a land storm, which draws weak cells from the sea around itself. Both
 * sweeps work directly on the arrays in the scenario state, so a later step sees what an earlier
 * one has changed.
 */
#include "simulation/moisture.h"

#include "display/cells.h"
#include "scenario/precipitation.h"
#include "simulation/births.h"
#include "simulation/pull.h"

namespace veskara {
namespace {

// The countdown falls only in hours that let the storm grow; over a cool sea it stands still. A
// countdown of 0 means no storm.
void run_land_storm(ScenarioState& state, int cell, Random& random) {
  float& moisture = state.cell_moisture[cell];
  float& countdown = state.cell_storm_countdown[cell];
  const bool over_land = state.cell_y[cell] < kCoastY;

  if (countdown > 1 && over_land && moisture > 0 && state.sea_temp > 69) {
    moisture += random.random_whole(10);
    countdown -= 1;
  }
  // Not an else: a countdown that has just fallen from 2 to 1 ends the storm in the same hour, so
  // the cell first gains 0 to 9 and then loses 0 to 7.
  if (countdown == 1) {
    if (over_land) moisture -= random.random_whole(8);
    countdown = 0;
  }
}

void damp_when_crowded(float& moisture, const Census& census) {
  if (census.cells_over_23 > 75) moisture -= 1;
  if (census.cells_over_27 > 25) moisture -= 1;
  if (census.cells_over_34 > 4) moisture -= 1;
}

// The tests add up. From 40 to 44 the sea does nothing, at 50 it changes a cell by -1 to 1, and at
// 80 the last five lines together give -2 to 9.
void grow_with_sea(float& moisture, float sea_temp, Random& random) {
  if (sea_temp < 40) moisture += random.random_whole(2) - 1;
  if (sea_temp > 44) moisture += random.random_whole(3) - 1;
  if (sea_temp > 54) moisture += random.random_whole(4) - 1;
  if (sea_temp > 66) moisture += random.random_whole(2);
  if (sea_temp > 73) moisture += random.random_whole(3);
  if (sea_temp > 79) moisture += random.random_whole(4);
}

// A strong low over a warm sea feeds the cells near it; a very strong one dries a wider ring.
void feel_the_low(ScenarioState& state, int cell, Random& random) {
  float& moisture = state.cell_moisture[cell];
  const Point at = state.cell_position(cell);
  const float index = state.low_index;
  const auto within = [&](float reach) {
    return square_around(state.low_centre(), reach).contains(at);
  };

  // Cells south-east of the low gain here at any index and any distance; y grows toward the south.
  if (at.x > state.low_x && at.y > state.low_y) moisture += random.random_whole(2);
  if (index > 39 && state.sea_temp > 69 && within(25)) moisture += random.random_whole(5);
  if (index > 73 && state.sea_temp > 73 && within(15)) moisture += random.random_whole(8);
  if (index > 134 && within(30)) moisture -= random.random_whole(3);
  if (index > 179 && within(40)) moisture -= random.random_whole(4);
}

// Only y is pulled. With the low at y 100, a cell at 97 goes to 99, but one at 99 goes up to 101
// and straight back to 99.
void pull_toward_low(ScenarioState& state, int cell) {
  const OpenRectangle near_centre = square_around(state.low_centre(), 5);
  if (state.low_index <= 74 || !near_centre.contains(state.cell_position(cell))) return;
  pull_toward(state.cell_y[cell], state.low_y, 2);
}

void feel_what_lies_below(ScenarioState& state, int cell, Random& random) {
  if (state.cell_y[cell] > kCoastY) state.cell_temp[cell] = state.sea_temp;
  const int place = place_under(state.cell_position(cell));
  // Comes after the sea's temperature, so that a place wins where both apply.
  if (place != kNoPlace) state.cell_temp[cell] = state.current_temp[place];
  if (place == kEastBarrier || place == kWestBarrier) {
    state.cell_moisture[cell] += random.random_whole(4) + 1;
  }
}

// Cells dry inland, and the strongest need warmth to last.
void dry(ScenarioState& state, int cell) {
  float& moisture = state.cell_moisture[cell];
  const float home_temp = state.current_temp[kHome];
  if (state.cell_y[cell] < 150) moisture -= 1;
  if (moisture > 26 && home_temp < 70) moisture -= 1;
  if (moisture > 26 && state.sea_temp < 60) moisture -= 1;
  if (moisture > 33 && (home_temp < 80 || state.sea_temp < 70)) moisture -= 1;
}

// The first few weak cells at sea join the seed, as storms that end ten hours sooner.
void gather_cluster(ScenarioState& state, int seed, Random& random, Page& page) {
  // Takes 5 to 14 cells, or fewer if the sea has no more weak ones.
  float cluster_left = random.random_whole(10) + 5;
  // The seed already has a y on the land side of the coast, so the search cannot pick the seed
  // itself.
  for (int cell = 1; cell <= kCellCount && cluster_left > 0; ++cell) {
    const bool weak_and_at_sea =
        !precipitates(state.cell_moisture[cell]) && state.cell_y[cell] > kCoastY;
    if (!weak_and_at_sea) continue;
    // Erases at the old position, which the next lines overwrite.
    erase_cluster_cell(state.cell_position(cell), page);
    cluster_left -= 1;
    state.cell_y[cell] = state.cell_y[seed] + random.random_whole(10) - 5;
    state.cell_x[cell] = state.cell_x[seed] + random.random_whole(10) - 5;
    state.cell_moisture[cell] = 1;
    // A seed's countdown of 10 to 24 gives the others 0 to 14. Those at 0 join the cluster but
    // have no storm to run.
    state.cell_storm_countdown[cell] = state.cell_storm_countdown[seed] - 10;
  }
}

// The storm starts over land, between the low and the map's east edge.
void seed_land_storm(ScenarioState& state, int seed, Random& random, Page& page) {
  state.cell_y[seed] = random.random_whole(kCoastY);
  state.cell_moisture[seed] = 1;
  state.cell_storm_countdown[seed] = random.random_whole(15) + 10;
  state.cell_x[seed] = state.low_x + random.random_whole(kMapWidth - state.low_x);
  gather_cluster(state, seed, random, page);
}

void die(ScenarioState& state, int cell, Random& random, Page& page) {
  erase_dying_cell(state.cell_position(cell), page);
  // The respawn comes first, so that the position and moisture of a land storm replace those of
  // the newborn cell.
  respawn_at_sea(state, cell, random);
  const float seed_roll = random.random_whole(50);
  // The roll runs from 0 to 49, so only 49 passes: one death in fifty, and only over a sea above
  // 72.
  if (state.sea_temp > 72 && seed_roll > 48) seed_land_storm(state, cell, random, page);
}

}  // namespace

Census census_and_land_storms(ScenarioState& state, Random& random) {
  Census census;
  for (int cell = 1; cell <= kCellCount; ++cell) {
    if (state.cell_moisture[cell] > 23) ++census.cells_over_23;
    if (state.cell_moisture[cell] > 27) ++census.cells_over_27;
    if (state.cell_moisture[cell] > 34) ++census.cells_over_34;
    // Follows the counting of this cell, so the census holds the moisture from before the storm's
    // step.
    run_land_storm(state, cell, random);
  }
  return census;
}

void hourly_moisture_model(ScenarioState& state, const Census& census, Random& random, Page& page) {
  for (int cell = 1; cell <= kCellCount; ++cell) {
    float& moisture = state.cell_moisture[cell];
    // Has to see the cell as it came in, before the steps below change its moisture and perhaps
    // its position.
    clear_storm_square(state, cell, page);
    moisture += random.random_whole(3) - 1;
    damp_when_crowded(moisture, census);
    if (state.cell_y[cell] > kCoastY) {
      grow_with_sea(moisture, state.sea_temp, random);
      feel_the_low(state, cell, random);
      pull_toward_low(state, cell);
    }
    feel_what_lies_below(state, cell, random);
    dry(state, cell);
    // `moisture` refers to the array element, so after a death the next line tests the reborn
    // cell's value.
    if (moisture < -5) die(state, cell, random, page);
    if (moisture > 38) moisture = 25;  // The wettest cell falls back to a lesser storm.
  }
}

}  // namespace veskara
