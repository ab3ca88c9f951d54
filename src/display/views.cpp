/*
 * Prints figures beside the places on the map: rain and snow totals, or temperatures. draw_views()
 * tests three switches in turn and prints each view that is on. The views share the same text
 * cells, so if several were on, the later figures would be printed over the earlier ones.
 */
#include "display/views.h"

#include <array>
#include <cmath>
#include <limits>

#include "platform/number_text.h"
#include "scenario/precipitation.h"

namespace veskara {
namespace {

using enum Colour;

// The bands of a total, in thousandths. One that lies on a limit is in no band.
constexpr std::array<double, 5> kBandLimits{0, 1000, 5000, 10000,
                                            std::numeric_limits<double>::infinity()};

struct TotalStyle {
  // Text rows between the place's own cell and the figure: the snow goes one row up, so that it
  // does not overwrite the rain.
  int rows_up;
  Colour base_colour;
  std::array<Colour, 4> band_colours;
};
constexpr TotalStyle kRainStyle{
    .rows_up = 0, .base_colour = kBlue, .band_colours = {kLightGreen, kGreen, kYellow, kLightRed}};
constexpr TotalStyle kSnowStyle{.rows_up = 1,
                                .base_colour = kBrown,
                                .band_colours = {kDarkGrey, kDarkGrey, kLightGrey, kWhite}};

// A rain total of 1500 lies between 1000 and 5000 and is green. One of exactly 1000, or of zero or
// less, fits no band and takes the base colour, blue for rain.
Colour total_colour(double total, const TotalStyle& style) {
  for (std::size_t band = 0; band < style.band_colours.size(); ++band) {
    if (kBandLimits[band] < total && total < kBandLimits[band + 1]) return style.band_colours[band];
  }
  return style.base_colour;
}

// A template, so that totals of different number types can share it; the colour is always chosen
// from the value as a double.
template <typename Amount>
void draw_totals(const PerPlace<Amount>& totals, const TotalStyle& style, Screen& screen) {
  for (int place = 1; place <= kPlaceCount; ++place) {
    const TextCell cell = kPlaces[place].text_cell;
    screen.set_colour(total_colour(static_cast<double>(totals[place]), style));
    screen.print_field({cell.row - style.rows_up, cell.column},
                       {printed_number(shown_amount(totals[place]))});
  }
}

// The wider limits are tested first, or the narrower ones would catch their cases. With a normal
// high of 80, a day high of 91 is light red, 90 is red, 79 to 81 is white, 70 is blue and 69 is
// cyan.
Colour temperature_colour(float day_high, float normal_high) {
  if (day_high > normal_high + 10) return kLightRed;
  if (day_high > normal_high + 1) return kRed;
  if (day_high < normal_high - 10) return kCyan;
  if (day_high < normal_high - 1) return kBlue;
  return kWhite;
}

void draw_temperatures(const ScenarioState& state, Screen& screen) {
  for (int place = 1; place <= kPlaceCount; ++place) {
    // The colour judges the day's high while the figure is the current temperature, so a low
    // figure can stand in red after a hot day.
    screen.set_colour(temperature_colour(state.day_high[place], state.normal_high[place]));
    screen.print_field(kPlaces[place].text_cell,
                       {printed_number(std::floor(state.current_temp[place]))});
  }
  // Otherwise the last place's colour would carry over to whatever is printed next without setting
  // its own.
  screen.set_colour(kWhite);
}

}  // namespace

void draw_views(const ScenarioState& state, Screen& screen) {
  if (state.month_totals_view_on) {
    draw_totals(state.month_rain, kRainStyle, screen);
    draw_totals(state.month_snow, kSnowStyle, screen);
  }
  if (state.running_totals_view_on) {
    draw_totals(state.running_rain, kRainStyle, screen);
    draw_totals(state.running_snow, kSnowStyle, screen);
  }
  if (state.temp_view_on) draw_temperatures(state, screen);
}

}  // namespace veskara
