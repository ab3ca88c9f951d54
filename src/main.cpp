/*
 * Runs the simulation in a window, starting from the present time of day.
 */
#include "platform/time_of_day.h"
#include "platform/window.h"
#include "simulation/simulation.h"

int main() {
  using namespace veskara;
  return run_in_window([](WindowLink& link) { Simulation(link, seconds_since_midnight()).run(); });
}
