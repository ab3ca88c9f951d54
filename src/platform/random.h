#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace veskara {

/// The one source of chance: a 24-bit linear congruential generator.
class Random {
 public:
  /// Folds `seed` into the upper 16 bits of the state; the lower 8 stay.
  void seed_random(float seed) {
    const auto upper =
        static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(static_cast<double>(seed)) >> 32);
    const std::uint32_t folded = (upper ^ (upper >> 16)) & 0xFFFF;
    state_ = (folded << 8) | (state_ & 0xFF);
  }

  /// One draw: a value from 0 to below 1.
  float random_draw_next() {
    state_ = (state_ * kMultiplier + kIncrement) % kModulus;
    return static_cast<float>(state_) / kModulus;
  }

  /// One draw times `range`, rounded down: 0 to `range` - 1 if that is positive.
  float random_whole(float range) {
    const float value = random_draw_next() * range;
    // From 0 up, dropping the fraction is rounding down, and much cheaper.
    return range >= 0 ? static_cast<float>(static_cast<std::int64_t>(value)) : std::floor(value);
  }

  std::uint32_t state() const { return state_; }

 private:
  static constexpr std::uint32_t kMultiplier = 16598013;
  static constexpr std::uint32_t kIncrement = 12820163;
  static constexpr std::uint32_t kModulus = 1 << 24;

  std::uint32_t state_ = 0x50000;
};

}  // namespace veskara
