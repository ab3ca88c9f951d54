#pragma once

#include "platform/page.h"
#include "scenario/state.h"

namespace veskara {

// Nothing records what was drawn. A cell is erased by a black square where it stands, which also
// takes whatever else lies there; what stays behind depends on the display mode.

/// Before the wind and the high move a cell.
void erase_cell_pass_1(const ScenarioState& state, int cell, Page& page);
/// After they have moved it.
void draw_cell_pass_1(const ScenarioState& state, int cell, Page& page);

/// Before the low swirls a cell.
void erase_cell_pass_2(const ScenarioState& state, int cell, Page& page);
/// After it has swirled it.
void draw_cell_pass_2(const ScenarioState& state, int cell, Page& page);

/// In storm mode, blacks out the surroundings of a strong cell, even over the side panel.
void clear_storm_square(const ScenarioState& state, int cell, Page& page);

/// In every mode and anywhere on the screen: the black square that a dying cell leaves, and the
/// smaller one of a cell that is drawn into a storm's cluster.
void erase_dying_cell(Point position, Page& page);
void erase_cluster_cell(Point position, Page& page);

}  // namespace veskara
