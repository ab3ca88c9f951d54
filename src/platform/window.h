#pragma once

#include <functional>

#include "platform/window_link.h"

namespace veskara {

/// Opens the window and serves it on this thread, while `program` runs on a thread of its own,
/// until either stops. Call it from `main` before any other thread exists; it gives the exit
/// status.
int run_in_window(const std::function<void(WindowLink&)>& program);

}  // namespace veskara
