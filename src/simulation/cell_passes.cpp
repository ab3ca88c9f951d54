#include "simulation/cell_passes.h"

#include <cmath>

#include "display/cells.h"
#include "simulation/births.h"
#include "simulation/quadrants.h"
#include "simulation/wind.h"

namespace veskara {
namespace {

// Each barrier pushes along one axis, away from the low.
void push_out_of_barriers(Point& at, Point low) {
  constexpr float kPush = 4;
  if (kPlaces[kEastBarrier].rectangle.contains(at)) at.x += at.x < low.x ? -kPush : kPush;
  if (kPlaces[kWestBarrier].rectangle.contains(at)) at.y += at.y < low.y ? -kPush : kPush;
}

// The high as the cells feel it.
struct High {
  Point centre;
  float strength;

  float reach() const { return 50 * strength; }
  OpenRectangle core() const { return square_around(centre, 25 * strength); }
};

void flow_out_of_high(Point& at, const High& high) {
  for (const Quadrant& quadrant : kQuadrants) {
    if (quadrant.contains(at, high.centre, {high.reach(), high.reach()})) at += quadrant.outward;
  }
}

// The reach is drawn anew for each cell and quadrant, even for a cell that lies far off.
void swirl_round_high(Point& at, const High& high, Random& random) {
  for (const Quadrant& quadrant : kQuadrants) {
    const float reach_x = random.random_whole(high.reach());
    const float reach_y = random.random_whole(high.reach());
    if (quadrant.contains(at, high.centre, {reach_x, reach_y})) {
      at += quadrant.clockwise * high.strength;
    }
  }
}

void dry_in_high_core(float& moisture, Random& random) {
  const float core_roll = random.random_whole(7);
  if (core_roll == 4) moisture -= random.random_whole(10);
}

bool is_far_off_the_map(Point at) { return at.x < -100 || at.x > 590 || at.y < -100 || at.y > 570; }

// About one cell in five draws a new radius, which then serves the cells after it.
void roll_swirl_radius(ScenarioState& state, Random& random) {
  if (state.swirl_roll < 20) state.swirl_radius = random.random_whole(200) + 40;
  state.swirl_roll = random.random_whole(100);
}

// The radius bounds each rule on one side only, so far-off cells move as well.
void swirl_round_low(Point& at, Point low, float radius) {
  constexpr float kStep = 3.5;
  if (at.x >= low.x && at.y > low.y - radius) at.y -= kStep;
  if (at.y <= low.y && at.x > low.x - radius) at.x -= kStep;
  if (at.y > low.y && at.x <= low.x + radius) at.x += kStep;
  if (at.x < low.x && at.y <= low.y + radius) at.y += kStep;
}

// On average it carries a cell half a pixel south.
void jitter(Point& at, Random& random) {
  at.x += random.random_whole(5) - 2;
  at.y += random.random_whole(6) - 2;
}

}  // namespace

void prepare_low_catchment(ScenarioState& state) {
  state.catchment_half = 40;
  if (state.low_index > 38) state.catchment_half = 45;
  if (state.low_index > 73) state.catchment_half = 50;
  if (state.low_index > 114) state.catchment_half = 55;
  state.low_index = 0;
}

void cell_pass_1(ScenarioState& state, Random& random, Page& page) {
  const Point drift_with_wind = cell_drift(state);
  const OpenRectangle catchment = square_around(state.low_centre(), state.catchment_half);
  const High high{state.high_centre(), state.high_strength};

  for (int cell = 1; cell <= kCellCount; ++cell) {
    Point at = state.cell_position(cell);
    float& moisture = state.cell_moisture[cell];
    if (catchment.contains(at)) state.low_index += moisture / 2000;
    erase_cell_pass_1(state, cell, page);

    at += drift_with_wind;
    push_out_of_barriers(at, state.low_centre());
    flow_out_of_high(at, high);
    swirl_round_high(at, high, random);
    state.move_cell(cell, at);

    if (high.core().contains(at)) dry_in_high_core(moisture, random);
    if (is_far_off_the_map(at)) respawn_at_sea(state, cell, random);
    draw_cell_pass_1(state, cell, page);
  }
}

void cell_pass_2(ScenarioState& state, Random& random, Page& page) {
  for (int cell = 1; cell <= kCellCount; ++cell) {
    erase_cell_pass_2(state, cell, page);
    roll_swirl_radius(state, random);

    Point at = state.cell_position(cell);
    swirl_round_low(at, state.low_centre(), state.swirl_radius);
    jitter(at, random);
    state.move_cell(cell, at);

    draw_cell_pass_2(state, cell, page);
  }
}

void scale_low_index(ScenarioState& state) {
  state.low_index = std::floor(state.low_index * state.sea_temp);
  if (state.month < 5 || state.month > 11) state.low_index = std::floor(state.low_index / 2);
}

}  // namespace veskara
