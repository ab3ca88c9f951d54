/*
 * Drives the whole program: a run starts with the month prompt and the start values, then repeats
 * passes until the restart key ends it. A pass prepares the state, handles a key, draws, and moves
 * the weather; every fourth one also runs the hour step. All parts share the one scenario state,
 * so the order of the steps decides which values a part sees. Each step goes through the console
 * together with the source line of its call.
 */
#include "simulation/simulation.h"

#include "display/map.h"
#include "display/pictogram.h"
#include "display/side_panel.h"
#include "display/views.h"
#include "normals/normals.h"
#include "simulation/calendar.h"
#include "simulation/cell_passes.h"
#include "simulation/centres.h"
#include "simulation/conditions.h"
#include "simulation/daily_update.h"
#include "simulation/moisture.h"
#include "simulation/start_values.h"
#include "simulation/temperatures.h"
#include "simulation/wind.h"

namespace veskara {

// The console takes the screen, which is ready by then because it is declared before the console.
Simulation::Simulation(WindowLink& link, float seed) : console_(screen, link) {
  random.seed_random(seed);
  screen.set_screen_mode();
}

void Simulation::run() {
  start_run();
  while (true) {
    if (run_pass() == Next::kRestart) start_run();
  }
}

void Simulation::start_run() {
  step([&] { month_prompt(state, screen, console_); });
  step([&] { set_start_values(state, random); });
}

Next Simulation::run_pass() {
  step([&] { year_end_pause(state, console_); });
  step([&] { walk_low_wind(state, random); });
  // Must come before the first-pass fill, which copies these normals into the places.
  step([&] { fill_monthly_normals(state); });
  step([&] { restart_todays_extremes(state); });
  step([&] { first_pass_fill(state); });
  step([&] { follow_sea_temperature(state); });

  Next next = Next::kGoOn;
  step([&] { next = handle_key(state, screen, console_); });
  // Leaves the rest of the pass undone, so nothing more is drawn or moved before the new run
  // starts.
  if (next == Next::kRestart) return next;

  step([&] { update_extremes(state); });
  step([&] { draw_views(state, screen); });
  step([&] { draw_map(screen); });
  step([&] { draw_side_panel(state, screen); });
  step([&] { compute_condition_codes(state); });
  step([&] { add_precipitation_totals(state); });
  step([&] { draw_condition_pictogram(state, random, screen); });

  step([&] { prepare_low_catchment(state); });
  step([&] { cell_pass_1(state, random, screen); });
  if (state.low_present) step([&] { cell_pass_2(state, random, screen); });
  step([&] { scale_low_index(state); });
  // Before the hour step, whose daily updates feel a front only from the same pass.
  step([&] { roll_front(state, random); });

  state.hour_ticks += 3;
  // The ticks go 3, 6, 9, 12, and the hour step sets them back to 0.
  if (state.hour_ticks > 10) hour_step();  // Every fourth pass.

  step([&] { roll_calendar(state, screen); });
  step([&] { move_low_marker(state, screen); });
  step([&] { move_high_marker(state, random, screen); });
  return next;
}

void Simulation::hour_step() {
  step([&] { roll_low_birth(state, random); });
  // Must move on before the updates below, which choose their work by the new hour.
  state.hour += 1;
  state.hour_ticks = 0;
  step([&] { walk_wind_speed(state, random); });

  step([&] { daily_high_update(state, random, screen); });
  step([&] { warm_by_day(state); });
  if (is_night(state.hour)) {
    step([&] { nightly_low_update(state, random, screen); });
    step([&] { cool_by_night(state); });
  }
  // Clamps after the new highs and lows are in, and before the dawn reset copies the lows.
  step([&] { clamp_temperatures(state); });
  step([&] { dawn_reset(state); });

  Census census;
  step([&] { census = census_and_land_storms(state, random); });
  step([&] { hourly_moisture_model(state, census, random, screen); });
  step([&] { change_wind_direction(state, random); });
}

}  // namespace veskara
