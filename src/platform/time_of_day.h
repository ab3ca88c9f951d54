#pragma once

#include <chrono>

namespace veskara {

/// The local time of day in seconds, rounded to a multiple of 1/18.2 s.
float seconds_since_midnight(
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

}  // namespace veskara
