/*
 * Draws the views over the map and reads single numbers back, each with its text and colour. The
 * tests cover the colour bands of the totals and temperatures, the text cell of every place, and
 * the redrawing of a number that has become shorter. The screen is kept within a test, so later
 * readings are drawn over earlier ones.
 */
#include "display/views.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "support/reading.h"

namespace veskara {
namespace {

using enum Colour;

class Views : public testing::Test {
 protected:
  // Draws the views, and reads the number that starts at `cell`.
  std::pair<std::string, Colour> number_at(TextCell cell) {
    draw_views(state, screen);
    std::string text = read_text(screen.picture(), cell, 10);
    // Cuts the blanks at the end. If the text is all blank, the search gives npos, adding 1 wraps
    // it to 0, and the whole string goes.
    text.erase(text.find_last_not_of(' ') + 1);
    // The first column holds a space or a minus sign, so the colour is taken from the character
    // after it.
    return {text, ink_at(screen.picture(), {cell.row, cell.column + 1})};
  }

  ScenarioState state;
  Screen screen;
};

// A total exactly on a limit, such as 1000 or 5000, falls into no band and keeps the base colour:
// blue for rain, brown for snow.
TEST_F(Views, TotalsAreColouredByBandAndALimitHasTheBaseColour) {
  struct Case {
    float total;
    std::string text;
    Colour rain;
    Colour snow;
  };
  state.month_totals_view_on = true;
  for (const Case& c : std::initializer_list<Case>{
           {0, " 0", kBlue, kBrown},
           {999, " .999", kLightGreen, kDarkGrey},
           {1000, " 1", kBlue, kBrown},
           {1234, " 1.234", kGreen, kDarkGrey},
           {5000, " 5", kBlue, kBrown},
           {9999, " 9.999", kYellow, kLightGrey},
           {10000, " 10", kBlue, kBrown},
           {10001, " 10.001", kLightRed, kWhite},
       }) {
    state.month_rain[kHome] = state.month_snow[kHome] = c.total;
    EXPECT_EQ(number_at({9, 30}), std::pair(c.text, c.rain));
    // The snow stands one row above the rain of the same place.
    EXPECT_EQ(number_at({8, 30}), std::pair(c.text, c.snow));
  }
}

// With a normal of 60, a day high within 1 degree is white, one 2 to 10 degrees off is blue or
// red, and one further off is cyan or light red. The number shown is the current temperature, so
// it stays -1 throughout.
TEST_F(Views, ATemperatureIsColouredByItsDayHighAgainstTheNormal) {
  state.temp_view_on = true;
  state.normal_high[kHome] = 60;
  state.current_temp[kHome] = -0.5;
  for (const auto& [day_high, colour] :
       std::initializer_list<std::pair<float, Colour>>{{49, kCyan},
                                                       {50, kBlue},
                                                       {58, kBlue},
                                                       {59, kWhite},
                                                       {61, kWhite},
                                                       {62, kRed},
                                                       {70, kRed},
                                                       {71, kLightRed}}) {
    state.day_high[kHome] = day_high;
    EXPECT_EQ(number_at({9, 30}), std::pair(std::string("-1"), colour)) << day_high;
  }
}

TEST_F(Views, EveryPlaceHasItsOwnTextCell) {
  const std::array<TextCell, kPlaceCount> cells{{{9, 30},
                                                 {9, 50},
                                                 {3, 50},
                                                 {4, 58},
                                                 {10, 58},
                                                 {9, 40},
                                                 {4, 39},
                                                 {5, 31},
                                                 {3, 21},
                                                 {7, 22},
                                                 {10, 12},
                                                 {8, 9},
                                                 {4, 10},
                                                 {5, 2}}};
  state.running_totals_view_on = true;
  for (int place = 1; place <= kPlaceCount; ++place) {
    // Gives each place a total of its own, from 11000 for place 1 to 24000 for place 14, so a
    // number in the wrong cell is noticed.
    state.running_rain[place] = 1000 * (10 + place);
  }
  for (int place = 1; place <= kPlaceCount; ++place) {
    // Skips the leading space and compares the two digits of the thousands. Places count from 1,
    // but the array from 0.
    EXPECT_EQ(number_at(cells[place - 1]).first.substr(1, 2), std::to_string(10 + place));
  }
}

TEST_F(Views, AShorterTotalLeavesNoOldDigitsAndSparesItsNeighbour) {
  state.running_totals_view_on = true;
  state.running_rain[13] = 7000;
  state.running_snow[14] = 999998;
  // Ten characters from column 2 reach column 11, so the reading takes in the 7 of place 13's
  // rain, whose number starts at column 10.
  EXPECT_EQ(number_at({4, 2}).first, " 999.998 7");
  state.running_snow[14] = 1000000;
  // The new total is three characters shorter. Blanks must replace the old digits, and the
  // neighbour's 7 must stay.
  EXPECT_EQ(number_at({4, 2}).first, " 1000    7");
}

}  // namespace
}  // namespace veskara
