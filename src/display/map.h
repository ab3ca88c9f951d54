#pragma once

#include "platform/page.h"

namespace veskara {

/// Draws the frame, the divider, the coast and the places' markers over whatever is there.
void draw_map(Page& page);

}  // namespace veskara
