#pragma once

#include "platform/page.h"

namespace veskara {

/// The red L of the low. Erasing it leaves black, not what lay under it.
void draw_low_marker(Point centre, Page& page);
void erase_low_marker(Point centre, Page& page);

/// The magenta H of the high.
void draw_high_marker(Point centre, Page& page);
void erase_high_marker(Point centre, Page& page);

}  // namespace veskara
