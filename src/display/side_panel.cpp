/*
 * Prints the text panel beside the map and the message that announces a front. Panel puts a white
 * label at a fixed column of each row and then its values, in their own colour, further right.
 * Everything goes to a fixed cell over whatever was printed there before, so trailing blanks and
 * the order of some fields matter. The state is only read here, but the screen's colour and cursor
 * are left changed.
 */
#include "display/side_panel.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/number_text.h"
#include "scenario/precipitation.h"

namespace veskara {
namespace {

using enum Colour;
using Items = std::initializer_list<std::string_view>;

constexpr int kLabelColumn = 64;

// One-letter directions carry a blank, so that "S " printed over "SW" also removes the W.
constexpr ByWindDirection<std::string_view> kDirectionTexts{
    {"SW", "S ", "SE", "W ", "NE", "E ", "NW", "N ", "NE"}};

// The four columns of a row of extremes. Both minima come after the maximum to their left, whose
// trailing blank could otherwise wipe out their minus sign.
struct ExtremeColumn {
  int column;
  Colour colour;
  // The member pointers let one loop in Panel::extremes() serve all four columns and whichever
  // Extremes it is given.
  float Extremes::*value;
  // The values of the day among which the home place's is compared with this extreme: the highs
  // for both high columns, the lows for both low ones.
  PerPlace<float> ScenarioState::*day_values;
};
constexpr std::array<ExtremeColumn, 4> kExtremeColumns{{
    {64, kRed, &Extremes::max_high, &ScenarioState::day_high},
    {72, kCyan, &Extremes::max_low, &ScenarioState::day_low},
    {68, kLightRed, &Extremes::min_high, &ScenarioState::day_high},
    {76, kBlue, &Extremes::min_low, &ScenarioState::day_low},
}};

// Says whether an extreme that equals the home place's own value is shown in green.
enum class HomeValue { kPlain, kGreen };

std::string number(float value) { return printed_number(value); }
// Rounds down, also below zero: 71.9 is shown as 71 and -0.5 as -1.
std::string degrees(float value) { return printed_number(std::floor(value)); }
std::string amount(float thousandths) { return printed_number(shown_amount(thousandths)); }

// Keeps references only, so the state and the screen must outlive it.
class Panel {
 public:
  Panel(const ScenarioState& state, Screen& screen) : state_(state), screen_(screen) {}

  void label(int row, std::string_view text) { entry({row, kLabelColumn}, kWhite, {text}); }

  void row(int row, std::string_view text, int column, Colour colour, Items items) {
    label(row, text);
    entry({row, column}, colour, items);
  }

  void extremes(int row, const Extremes& extremes, HomeValue home_value) {
    for (const ExtremeColumn& column : kExtremeColumns) {
      const float value = extremes.*column.value;
      // The comparison is exact, and a tie with another place counts as held by home too. It is
      // worked out for each row, but only a row printed with kGreen makes use of it.
      const bool held_by_home = value == (state_.*column.day_values)[kHome];
      const bool green = held_by_home && home_value == HomeValue::kGreen;
      entry({row, column.column}, green ? kGreen : column.colour, {number(value)});
    }
  }

 private:
  // The colour is set before each print, so no entry depends on the colour that the one before it
  // left.
  void entry(TextCell cell, Colour colour, Items items) {
    screen_.set_colour(colour);
    screen_.print_field(cell, items);
  }

  const ScenarioState& state_;
  Screen& screen_;
};

}  // namespace

void draw_side_panel(const ScenarioState& state, Screen& screen) {
  Panel panel(state, screen);
  // clang-format off
  panel.label(2, "Veskara");
  panel.row( 4, "HIGH",     70, kRed,       {degrees(state.day_high[kHome])});
  panel.row( 5, "TEMP",     70, kGreen,     {degrees(state.current_temp[kHome])});
  panel.row( 6, "LOW",      70, kCyan,      {degrees(state.day_low[kHome])});
  panel.row( 7, "O TEMP",   70, kLightBlue, {degrees(state.sea_temp)});
  panel.row( 8, "WIND D",   71, kBrown,     {kDirectionTexts[state.wind_dir]});
  panel.row( 9, "WIND S",   70, kBrown,     {number(state.wind_speed)});
  // The rows are not printed from top to bottom; each call names its own row, so this does no harm
  // to the layout.
  panel.extremes(12, state.home,  HomeValue::kPlain);
  panel.extremes(10, state.all,   HomeValue::kPlain);
  panel.extremes(11, state.today, HomeValue::kGreen);
  panel.row(13, "Hour",     70, kLightBlue, {number(state.hour)});
  panel.row(14, "Day",      70, kLightBlue, {number(state.day)});
  panel.row(15, "Month",    70, kLightBlue, {number(state.month)});
  panel.row(17, "LOW?",     70, kYellow,    {number(state.low_wind), " mph "});
  panel.row(18, "LOW XY",   70, kYellow,    {number(state.low_x), number(state.low_y)});
  panel.row(16, "H?",       66, kYellow,    {number(state.high_strength)});
  panel.row(19, "HI XY",    70, kYellow,    {number(state.high_x), number(state.high_y)});
  // The amounts need the room, and cover all but five letters of their labels.
  panel.row(20, "DayRain",  69, kYellow,    {amount(state.day_rain), " "});
  panel.row(21, "DaySnow",  69, kYellow,    {amount(state.day_snow), " "});
  panel.row(22, "RecRain ", 69, kYellow,    {amount(state.record_rain), " ",
                                             number(state.record_rain_month)});
  // This row has to stay last, because it leaves the cursor and the colour where the declaration
  // promises them.
  panel.row(23, "RecSnow ", 69, kYellow,    {amount(state.record_snow), " ",
                                             number(state.record_snow_month)});
  // clang-format on
}

// Without a front the screen's colour and cursor stay as they were. Each front other than kCold is
// announced as warm.
void draw_front_message(Front front, Screen& screen) {
  if (front == Front::kNone) return;
  const bool cold = front == Front::kCold;
  screen.set_colour(cold ? kBlue : kRed);
  screen.locate_cursor({28, 65});
  screen.print_text(cold ? "Cold Front" : "Warm Front", LineEnd::kYes);
}

}  // namespace veskara
