#pragma once

#include "platform/console.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/window_link.h"
#include "scenario/state.h"
#include "simulation/keys.h"

namespace veskara {

/// The program: the one scenario, its generator and its screen, and the order of all steps.
/// Every operation here throws Stopped at the stop request.
class Simulation {
 public:
  /// All later weather follows from `seed`, the months typed and the keys pressed.
  Simulation(WindowLink& link, float seed);

  /// One run after another, each of them one pass after another.
  [[noreturn]] void run();

  /// The month prompt, then the start values.
  void start_run();

  /// A quarter of an hour of weather and its picture, unless the restart key cuts it short.
  Next run_pass();

  ScenarioState state;
  Random random;
  Screen screen;

 private:
  void hour_step();
  void step(auto action, int line = __builtin_LINE()) { console_.step(action, line); }

  Console console_;
};

}  // namespace veskara
