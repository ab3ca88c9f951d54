#pragma once

#include <future>
#include <string_view>

#include "simulation/simulation.h"
#include "support/typist.h"

namespace veskara {

/// Plays the real simulation pass by pass, with no window.
class Player : public Typist {
 public:
  explicit Player(float seed) : simulation(link, seed) {}

  void start_run(std::string_view month) {
    press(month);
    press("\r");
    simulation.start_run();
  }

  /// Runs one pass. If that waits at the year's end, it is sent on with a key that is no command.
  Next run_pass() {
    const ScenarioState& state = simulation.state;
    if (state.month != 12 || state.day != 30 || state.hour != 24) return simulation.run_pass();

    link.take_picture(shown);
    auto pass = std::async(std::launch::async, [&] { return simulation.run_pass(); });
    while (pass.wait_for(std::chrono::microseconds(100)) != std::future_status::ready) {
      if (link.take_picture(shown)) press(" ");
    }
    return pass.get();
  }

  Simulation simulation;
};

}  // namespace veskara
