/*
 * Checks how a single cell is drawn by counting the pixels of one colour on a page of its own. The
 * first test walks along both sides of the limits for moisture, temperature and map edge; the
 * second looks at what a storm clears beyond that edge.
 */
#include "display/cells.h"

#include <gtest/gtest.h>

#include "support/reading.h"

namespace veskara {
namespace {

using enum Colour;
using enum DisplayMode;

TEST(Cells, SizeAndColourChangeExactlyAtTheirLimits) {
  struct Case {
    DisplayMode mode;
    float x;
    float moisture;
    float temperature;  // Of the cell and of the sea.
    Colour colour;
    int size;
  };
  for (const Case& c : std::initializer_list<Case>{
           {kRadar, 100, 5, 37, kBlue, 7},
           {kRadar, 100, 5, 36.5, kMagenta, 7},
           {kRadar, 100, 16, 33, kLightMagenta, 7},
           {kRadar, 100, 35, 33, kRed, 7},
           {kRadar, 100, 35, 32.5, kWhite, 7},
           {kRadar, 100, 4, 37, kBlue, 0},
           {kRadar, 489.5, 5, 37, kBlue, 7},
           {kRadar, 490, 5, 37, kBlue, 0},
           {kDot, 100, 0, 37, kDarkGrey, 3},
           {kSecondDot, 100, 4, 37, kDarkGrey, 5},
           {kStorm, 100, 23, 46, kGreen, 7},
           {kStorm, 100, 24, 46, kYellow, 35},
           {kStorm, 100, 27, 45, kYellow, 31},
           {kStorm, 100, 28, 20, kLightRed, 31},
       }) {
    ScenarioState state;
    Page page;
    state.display_mode = c.mode;
    state.move_cell(1, {c.x, 100});
    state.cell_moisture[1] = c.moisture;
    // Both temperatures get the same value, so the case holds whichever of them the drawing reads.
    state.cell_temp[1] = state.sea_temp = c.temperature;
    draw_cell_pass_1(state, 1, page);
    // A cell is a filled square, so size 7 means 49 pixels, and size 0 means that none has this
    // colour.
    EXPECT_EQ(count_of(page.picture(), c.colour), c.size * c.size)
        << "x " << c.x << ", moisture " << c.moisture << ", temperature " << c.temperature;
  }
}

TEST(Cells, AStormOffTheMapStillClearsThePanel) {
  ScenarioState state;
  Page page;
  // A white page makes the cleared pixels countable as black.
  page.draw_line({0, 0}, {639, 479}, kWhite, BoxType::kFilled);
  state.display_mode = kStorm;
  // At x 560 the cell lies past the map's limit of 490, yet its 45 by 45 square must still be
  // cleared.
  state.move_cell(1, {560, 100});
  state.cell_moisture[1] = 24;
  draw_cell_pass_1(state, 1, page);
  EXPECT_EQ(count_of(page.picture(), kBlack), 45 * 45);
}

}  // namespace
}  // namespace veskara
