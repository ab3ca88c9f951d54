#pragma once

#include <string_view>

namespace veskara {

/// Thrown by a failed check. It abandons the current step, and the user decides whether to go on.
struct RunTimeError {
  int number = 0;
  std::string_view message;
};

}  // namespace veskara
