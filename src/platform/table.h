#pragma once

#include <array>

#include "platform/rounding.h"
#include "platform/run_time_error.h"

namespace veskara {

/// Gives `offset` back if it is below `count`, and raises run-time error 9 if not.
constexpr unsigned check_subscript(unsigned offset, unsigned count) {
  if (offset >= count) throw RunTimeError{9, "Subscript out of range"};
  return offset;
}

/// A zero-filled table with the subscripts `First` to `Last`, checked at every access.
template <typename Value, int First, int Last>
struct Table {
  std::array<Value, Last - First + 1> slots{};

  constexpr Value& operator[](int subscript) { return slots[offset_of(subscript)]; }
  constexpr const Value& operator[](int subscript) const { return slots[offset_of(subscript)]; }

  Value& operator[](float subscript) { return (*this)[round_to_integer(subscript)]; }
  const Value& operator[](float subscript) const { return (*this)[round_to_integer(subscript)]; }

 private:
  static constexpr unsigned offset_of(int subscript) {
    return check_subscript(static_cast<unsigned>(subscript) - First, Last - First + 1);
  }
};

}  // namespace veskara
