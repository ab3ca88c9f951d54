/*
 * Paints and blacks out the squares that stand for the map's moisture cells. A pass moves the
 * cells twice, and each move lies between an erase and a draw: the erase must run while the state
 * still holds the old position, because that is the only trace of where the square is. The display
 * mode decides whether old squares are removed at all, while moisture and temperature decide the
 * size and colour of new ones.
 */
#include "display/cells.h"

#include "scenario/open_rectangle.h"
#include "scenario/precipitation.h"

namespace veskara {
namespace {

using enum Colour;

constexpr OpenRectangle kDrawingArea{0, 490, 0, 480};

// Half-widths: a square is twice this and one pixel across.
constexpr int kSmallDot = 1;
constexpr int kLargeDot = 2;
constexpr int kCellSquare = 3;
constexpr int kStormSquare = 15;
constexpr int kWideStormSquare = 17;
// This clears 45 pixels across, against 35 for the widest storm square, so it still covers such a
// square if the cell has moved up to 5 pixels along either axis.
constexpr int kStormClear = 22;

// clang-format off
constexpr ByIntensity<Colour>
    kRainColours{{kBlue, kCyan, kLightGreen, kGreen, kYellow, kLightRed, kRed}},
    kMixColours{{kMagenta, kMagenta, kMagenta, kLightMagenta, kLightMagenta, kLightMagenta, kRed}},
    kSnowColours{{kDarkGrey, kDarkGrey, kLightGrey, kLightGrey, kWhite, kWhite, kWhite}};
// clang-format on

// Storm mode enlarges the cells of this intensity and above.
constexpr int kStormIntensity = 4;

bool shows_dots(DisplayMode mode) {
  return mode == DisplayMode::kDot || mode == DisplayMode::kSecondDot;
}

// In trail and storm mode erase_cell_square() therefore paints nothing, and earlier squares stay.
bool erases_cells(DisplayMode mode) { return mode == DisplayMode::kRadar || shows_dots(mode); }

bool shows_as_storm(const ScenarioState& state, int cell) {
  return state.display_mode == DisplayMode::kStorm &&
         state.cell_moisture[cell] > kMoistureAbove[kStormIntensity];
}

// The position test is the one draw_cell() makes, so a cell outside the drawing area blacks out
// nothing here.
void erase_cell_square(const ScenarioState& state, int cell, Page& page) {
  const Point position = state.cell_position(cell);
  if (erases_cells(state.display_mode) && kDrawingArea.contains(position)) {
    page.fill_square<kCellSquare>(position, kBlack);
  }
}

// Each limit belongs to the warmer side: 32.9 gives snow, 33 gives a mix and 37 gives rain.
Colour cell_colour(float temperature, int intensity) {
  if (temperature < 33) return kSnowColours[intensity];
  if (temperature < 37) return kMixColours[intensity];
  return kRainColours[intensity];
}

// The order of the tests matters: a storm cell is taken out before the ordinary squares are
// considered, and dots are left for cells too dry to precipitate. In the other modes such a dry
// cell draws nothing.
void draw_cell(const ScenarioState& state, int cell, Page& page) {
  const Point position = state.cell_position(cell);
  if (!kDrawingArea.contains(position)) return;

  const float moisture = state.cell_moisture[cell];
  if (shows_as_storm(state, cell)) {
    // A storm has the colours of rain, however cold it is.
    const int intensity = intensity_of(moisture);
    // Only the lowest storm intensity gets the wide square over a warm sea; stronger cells keep
    // the smaller one at any sea temperature.
    if (intensity == kStormIntensity && state.sea_temp > 45) {
      page.fill_square<kWideStormSquare>(position, kRainColours[intensity]);
    } else {
      page.fill_square<kStormSquare>(position, kRainColours[intensity]);
    }
  } else if (precipitates(moisture)) {
    const Colour colour = cell_colour(state.cell_temp[cell], intensity_of(moisture));
    page.fill_square<kCellSquare>(position, colour);
  } else if (shows_dots(state.display_mode) && moisture > 0) {
    page.fill_square<kLargeDot>(position, kDarkGrey);
  } else if (shows_dots(state.display_mode)) {
    page.fill_square<kSmallDot>(position, kDarkGrey);
  }
}

}  // namespace

void erase_cell_pass_1(const ScenarioState& state, int cell, Page& page) {
  // The radar forgets a cell that has dried out, and so leaves its last square standing.
  if (state.display_mode == DisplayMode::kRadar && state.cell_moisture[cell] <= 3) return;
  erase_cell_square(state, cell, page);
}

void draw_cell_pass_1(const ScenarioState& state, int cell, Page& page) {
  const float moisture = state.cell_moisture[cell];
  const bool weak = moisture >= 0 && !precipitates(moisture);
  // The new position is blacked out first, because a weak cell draws nothing in radar mode and
  // only a dot in the dot modes, too small to cover an old 7-pixel square.
  if (weak) erase_cell_square(state, cell, page);
  // This has to come before draw_cell(), or it would black out the storm square just painted.
  clear_storm_square(state, cell, page);
  draw_cell(state, cell, page);
}

// Unlike pass 1, this makes no exception for dry cells in radar mode. The storm clearing happens
// here, at the old position, and is not repeated after the move.
void erase_cell_pass_2(const ScenarioState& state, int cell, Page& page) {
  erase_cell_square(state, cell, page);
  clear_storm_square(state, cell, page);
}

void draw_cell_pass_2(const ScenarioState& state, int cell, Page& page) {
  draw_cell(state, cell, page);
}

void clear_storm_square(const ScenarioState& state, int cell, Page& page) {
  if (!shows_as_storm(state, cell)) return;
  page.fill_square<kStormClear>(state.cell_position(cell), kBlack);
}

void erase_dying_cell(Point position, Page& page) {
  page.fill_square<kCellSquare>(position, kBlack);
}

// At 5 pixels across, this removes a dot completely but only the middle of a 7-pixel cell square.
void erase_cluster_cell(Point position, Page& page) {
  page.fill_square<kLargeDot>(position, kBlack);
}

}  // namespace veskara
