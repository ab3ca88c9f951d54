#pragma once

#include <chrono>
#include <thread>

namespace veskara {

/// Tries `condition` again and again, and tells whether it came true within `limit`.
bool eventually(auto condition, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

}  // namespace veskara
