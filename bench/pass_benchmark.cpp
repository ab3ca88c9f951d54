// The cost of a pass in each display mode, averaged over the same July every time.

#include <benchmark/benchmark.h>

#include "simulation/simulation.h"

namespace veskara {
namespace {

// This is 12 * 3600 seconds since midnight, the unit in which main() also passes the start time.
constexpr float kNoon = 43200;
constexpr int kPassesPerMonth = 2880;

// The 7 and Enter go into the link before start_run(), because this one thread cannot press a key
// while the simulation waits for it.
void pass(benchmark::State& timer, DisplayMode mode) {
  WindowLink link;
  Simulation simulation(link, kNoon);
  link.press_key({'7'});
  link.press_key({kEnter});
  simulation.start_run();
  // Set after start_run(), so that nothing done there can replace the mode being measured.
  simulation.state.display_mode = mode;

  while (timer.KeepRunning()) {
    simulation.run_pass();
  }
}

void over_one_month(benchmark::internal::Benchmark* benchmark) {
  // A fixed count gives each mode the same number of passes; otherwise the library would choose
  // one by running time.
  benchmark->Iterations(kPassesPerMonth)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(pass, radar, DisplayMode::kRadar)->Apply(over_one_month);
BENCHMARK_CAPTURE(pass, dot, DisplayMode::kDot)->Apply(over_one_month);
BENCHMARK_CAPTURE(pass, second_dot, DisplayMode::kSecondDot)->Apply(over_one_month);
BENCHMARK_CAPTURE(pass, trail, DisplayMode::kTrail)->Apply(over_one_month);
BENCHMARK_CAPTURE(pass, storm, DisplayMode::kStorm)->Apply(over_one_month);

}  // namespace
}  // namespace veskara
