#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace veskara {

static_assert(FLT_EVAL_METHOD == 0, "every operation on a float must round to single precision");

/// The nearest whole number from `low` to `high`, halves to even. A not-a-number gives `low`.
inline int round_within(float value, int low, int high) {
  const float at_least_low = std::max(static_cast<float>(low), value);
  return static_cast<int>(std::lrint(std::min(static_cast<float>(high), at_least_low)));
}

/// The nearest whole number, halves to even. Values too large for an int stop at a billion or so.
inline int round_to_integer(float value) {
  constexpr int kLimit = 1 << 30;
  return round_within(value, -kLimit, kLimit);
}

}  // namespace veskara
