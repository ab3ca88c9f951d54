/*
 * Reads the side panel back from the screen as text and as colours, row by row. The fixture fills
 * the state with telling values and draws once; a test then either reads that picture or changes
 * some values and draws again over the old one, which shows whether remains are wiped out.
 */
#include "display/side_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "support/reading.h"

namespace veskara {
namespace {

using enum Colour;

class SidePanel : public testing::Test {
 protected:
  SidePanel() {
    state.day_high[kHome] = 71;
    // Shown as -1, and the 52.9 below as 52: the panel rounds down, not toward zero.
    state.current_temp[kHome] = -0.5;
    state.day_low[kHome] = 52.9F;
    state.sea_temp = 60;
    state.wind_dir = 5;
    state.wind_speed = 12;
    state.all = {.max_high = 103, .min_high = 41, .max_low = 66, .min_low = -18};
    state.today = {.max_high = 90, .min_high = 45, .max_low = 61, .min_low = 20};
    state.home = {.max_high = 80, .min_high = 71, .max_low = 58, .min_low = 46};
    state.hour = 7;
    state.day = 23;
    state.month = 2.5;
    state.high_strength = 3;
    state.low_wind = 114;
    state.move_low({413, -101});
    state.move_high({265, 38});
    // Rain and snow are kept in thousandths, so 1298 appears as 1.298 and 30 as .03.
    state.day_rain = 1298;
    state.day_snow = 30;
    state.record_rain = 2500;
    state.record_rain_month = 11;
    draw_side_panel(state, screen);
  }

  std::string row(int number) { return read_text(screen.picture(), {number, 64}, 17); }

  // One hexadecimal digit for the colour of each character.
  std::string inks(int number) {
    std::string digits;
    for (int column = 64; column <= kTextColumns; ++column) {
      // The colour's number picks the character: 0 gives a space, 10 an A and 15 an F. Blank cells
      // therefore show up as spaces and keep the columns in line with the text.
      digits += " 123456789ABCDEF"[static_cast<int>(ink_at(screen.picture(), {number, column}))];
    }
    return digits;
  }

  ScenarioState state;
  Screen screen;
};

TEST_F(SidePanel, ShowsEveryValueInItsPlaceAndColour) {
  struct Row {
    int number;
    const char* text;
    const char* inks;
  };
  // clang-format off
  for (const Row& expected : std::initializer_list<Row>{
           { 2, "Veskara          ", "FFFFFFF          "},
           { 4, "HIGH   71        ", "FFFF   44        "},
           { 5, "TEMP  -1         ", "FFFF  22         "},
           { 6, "LOW    52        ", "FFF    33        "},
           { 7, "O TEMP 60        ", "F FFFF 99        "},
           { 8, "WIND D NE        ", "FFFF F 66        "},
           { 9, "WIND S 12        ", "FFFF F 66        "},
           {10, " 103 41  66 -18  ", " 444 CC  33 111  "},
           {11, " 90  45  61  20  ", " 44  CC  33  11  "},
           {12, " 80  71  58  46  ", " 44  CC  33  11  "},
           {13, "Hour   7         ", "FFFF   9         "},
           {14, "Day    23        ", "FFF    99        "},
           {15, "Month  2.5       ", "FFFFF  999       "},
           {16, "H? 3             ", "FF E             "},
           {17, "LOW?   114  mph  ", "FFFF   EEE  EEE  "},
           {18, "LOW XY 413 -101  ", "FFF FF EEE EEEE  "},
           {19, "HI XY  265  38   ", "FF FF  EEE  EE   "},
           {20, "DayRa 1.298      ", "FFFFF EEEEE      "},
           {21, "DaySn .03        ", "FFFFF EEE        "},
           {22, "RecRa 2.5   11   ", "FFFFF EEE   EE   "},
           {23, "RecSn 0   0      ", "FFFFF E   E      "},
       }) {
    // clang-format on
    EXPECT_EQ(row(expected.number), expected.text);
    // Both strings hold one character per column from 64 on, so a digit stands under the character
    // whose colour it gives. The text is added to the message to name the row that failed.
    EXPECT_EQ(inks(expected.number), expected.inks) << expected.text;
  }
}

TEST_F(SidePanel, TodaysExtremesAreGreenWhereTheHomePlaceHoldsThem) {
  state.today.min_high = state.day_high[kHome];
  // Today's highest low is 61 already, so only the home place has to be brought to it. The lowest
  // high above goes the other way and takes the home place's 71.
  state.today.max_low = state.day_low[kHome] = 61;
  draw_side_panel(state, screen);
  // The two middle numbers turn to colour 2, while the outer ones, which the home place does not
  // hold, keep 4 and 1.
  EXPECT_EQ(inks(11), " 44  22  22  11  ");
}

TEST_F(SidePanel, AShorterValueLeavesNothingOfTheOldOneAndSparesTheFrame) {
  // The frame runs through the last pixel column, inside text column 80. It makes that cell read
  // as ~, so a ~ at the end of a row proves that the redraw left the frame alone.
  screen.draw_line({639, 0}, {639, 479}, kLightGrey, BoxType::kLine);
  state.low_wind = 9;
  state.move_low({1, 2});
  state.day_rain = 1300;
  draw_side_panel(state, screen);
  EXPECT_EQ(row(17), "LOW?   9  mph   ~");
  EXPECT_EQ(row(18), "LOW XY 1  2     ~");
  EXPECT_EQ(row(20), "DayRa 1.3       ~");
}

TEST_F(SidePanel, ALongRecordWrapsItsMonthOntoTheMap) {
  state.record_snow = 12345;
  state.record_snow_month = 12;
  draw_side_panel(state, screen);
  EXPECT_EQ(row(23), "RecSn 12.345     ");
  // The row is full after column 80, so the month goes on at column 1 of the next one, and the
  // cursor ends a row further down.
  EXPECT_EQ(read_text(screen.picture(), {24, 1}, 4), " 12 ");
  EXPECT_EQ(screen.cursor(), (TextCell{25, 1}));
}

}  // namespace
}  // namespace veskara
