#pragma once

#include <string_view>

#include "platform/window_link.h"

namespace veskara {

/// The window's end of the link, for a test that takes the window's place.
struct Typist {
  void press(std::string_view keys) {
    for (const char key : keys) {
      link.press_key({key});
    }
  }

  WindowLink link;
  Picture shown{};  ///< The picture last taken from the link.
};

}  // namespace veskara
