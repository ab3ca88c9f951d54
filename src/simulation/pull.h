#pragma once

namespace veskara {

/// Moves `value` one step toward `target`, up first and then down. The pull is lopsided: a step up
/// that overshoots is taken back, but a step down is not.
constexpr void pull_toward(float& value, float target, float step) {
  if (value < target) value += step;
  if (value > target) value -= step;
}

}  // namespace veskara
