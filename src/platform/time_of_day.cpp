/*
 * Rounds the local clock time to whole ticks and converts them back to seconds, so the last
 * instants of a day can give 86400.
 */
#include "platform/time_of_day.h"

#include <cmath>
#include <ctime>

namespace veskara {

float seconds_since_midnight(std::chrono::system_clock::time_point now) {
  constexpr double kTicksPerSecond = 18.2;

  // Flooring keeps the fraction from 0 to below 1, even for times before the epoch.
  const auto whole_second = std::chrono::floor<std::chrono::seconds>(now);
  const std::chrono::duration<double> fraction = now - whole_second;
  const std::time_t time = std::chrono::system_clock::to_time_t(whole_second);
  std::tm local{};
  localtime_r(&time, &local);

  const double seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction.count();
  return static_cast<float>(std::round(seconds * kTicksPerSecond) / kTicksPerSecond);
}

}  // namespace veskara
