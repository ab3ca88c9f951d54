/*
 * Drives the simulation with typed keys and checks its state and the pixels of its screen, with
 * the test in the window's place. Some tests call a single step on a bare state. Others run whole
 * passes, where a Player answers the waits at the year's end by itself and the console fixture
 * leaves them to the test.
 */
#include "simulation/simulation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <tuple>

#include "simulation/calendar.h"
#include "support/console_fixture.h"
#include "support/player.h"
#include "support/reading.h"

namespace veskara {
namespace {

class Keys : public ConsoleFixture {
 protected:
  // Handles one key, and tells whether that cleared the screen.
  bool clears(Key key) {
    // White ink to begin with, so that a count of zero afterwards means the screen was cleared.
    screen.print_text("x", LineEnd::kNo);
    link.press_key(key);
    next = handle_key(state, screen, console);
    return count_of(screen.picture(), Colour::kWhite) == 0;
  }

  ScenarioState state;
  Next next = Next::kGoOn;
};

TEST_F(Keys, ModeKeysChooseTheModeAndClearTheScreen) {
  using enum DisplayMode;
  for (const auto& [key, mode] : {std::pair{'a', kDot},
                                  {'e', kSecondDot},
                                  {'t', kTrail},
                                  {'h', kStorm},
                                  {'q', kRadar},
                                  {'A', kDot},
                                  {'E', kSecondDot},
                                  {'T', kTrail},
                                  {'H', kStorm},
                                  {'Q', kRadar}}) {
    EXPECT_TRUE(clears({key}));
    EXPECT_EQ(state.display_mode, mode) << key;
  }
}

TEST_F(Keys, ViewKeysLeaveExactlyOneViewOn) {
  // A string_view leaves out the closing zero that a loop over the bare literal would also press.
  // The double Z shows that the key is no toggle: the second press leaves the view on.
  for (const char key : std::string_view("zryZZRY")) {
    EXPECT_TRUE(clears({key}));
    EXPECT_EQ(state.temp_view_on, std::tolower(key) == 'z');
    EXPECT_EQ(state.month_totals_view_on, std::tolower(key) == 'r');
    EXPECT_EQ(state.running_totals_view_on, std::tolower(key) == 'y');
  }
}

TEST_F(Keys, TheOtherKeysLeaveTheScreenAlone) {
  for (const auto& [key, restarts, moisture] : {std::tuple{Key{'p'}, false, 36},
                                                {Key{'P'}, false, 36},
                                                {Key{'n'}, true, 0},
                                                {Key{'N'}, true, 0},
                                                {Key{'x'}, false, 0},
                                                {Key{'\0', 'n'}, false, 0}}) {
    // A fresh state for each row, or the 36 that P leaves in the cell would still be there when n
    // expects 0.
    state = {};
    EXPECT_FALSE(clears(key));
    EXPECT_EQ(next == Next::kRestart, restarts);
    EXPECT_EQ(state.cell_moisture[kCellCount], moisture);
  }
}

TEST(Calendar, ARecordMustBeBeatenAndBelongsToTheMonthThatEnds) {
  ScenarioState state;
  Screen screen;
  state.hour = 25;
  state.day = 30;
  state.month = 3;
  // Rain only equals its record of 500, so month 1 keeps it. The snow record is still at its
  // default, so 500 beats it and is booked to month 3, though the calendar moves on to 4.
  state.day_rain = state.record_rain = state.day_snow = 500;
  state.record_rain_month = 1;
  roll_calendar(state, screen);
  EXPECT_EQ(state.record_rain_month, 1);
  EXPECT_EQ(std::tuple(state.record_snow, state.record_snow_month), std::tuple(500, 3));
  EXPECT_EQ(std::tuple(state.hour, state.day, state.month), std::tuple(1, 1, 4));
}

TEST(Calendar, AnyTypedMonthIsSafeAndMovesOnByOneOrToJanuary) {
  // Adding 1 takes 11.5 to 12.5, past 12, and so to January. Both 13 and 1e30 end at 2, one after
  // January. At -1e30 neighbouring floats lie so far apart that adding 1 changes nothing.
  for (const auto& [typed, next_month] :
       std::initializer_list<std::pair<const char*, float>>{{"", 1},
                                                            {"2.5", 3.5},
                                                            {"11.5", 1},
                                                            {"-1", 0},
                                                            {"13", 2},
                                                            {"1e30", 2},
                                                            {"-1e30", -1e30F}}) {
    Player player(1);
    player.start_run(typed);
    player.run_pass();
    player.simulation.state.day = 30;
    // With the pass above, these 95 make 96: 24 hours of four passes, enough to end the day once.
    for (int pass = 1; pass < 96; ++pass) {
      player.run_pass();
    }
    EXPECT_EQ(player.simulation.state.month, next_month) << typed;
  }
}

using YearEnd = ConsoleFixture;

TEST_F(YearEnd, WaitsFourTimesAndTheKeysAreCommandsToo) {
  Simulation simulation(link, 1);
  press("12\r");
  simulation.start_run();
  ScenarioState& state = simulation.state;
  state.day = 30;
  state.hour = 24;

  for (const char* key : {" ", "t", " ", "z"}) {
    start([&] { simulation.run_pass(); });
    EXPECT_TRUE(keeps_waiting());
    EXPECT_TRUE(next_picture());
    press(key);
    // Joins the pass before the state is read or the next pass starts, and rethrows what it threw.
    running.get();
  }
  EXPECT_EQ(std::tuple(state.hour, state.day, state.month), std::tuple(1, 1, 1));
  EXPECT_EQ(state.display_mode, DisplayMode::kTrail);
  EXPECT_TRUE(state.temp_view_on);
}

// Restarts, and expects the prompt at the start of `row` in `colour`.
void expect_prompt(Player& player, int row, Colour colour) {
  player.press("n");
  ASSERT_EQ(player.run_pass(), Next::kRestart);
  // With the stop already requested, start_run draws the prompt and then throws instead of waiting
  // for a month.
  player.link.request_stop();
  EXPECT_THROW(player.simulation.start_run(), Stopped);
  const Picture& picture = player.simulation.screen.picture();
  EXPECT_EQ(read_text(picture, {row, 1}, 11), "month?   ? ");
  EXPECT_EQ(ink_at(picture, {row, 1}), colour);
}

TEST(Restart, ThePromptStandsWhereTheLastPassLeftTheCursor) {
  for (const auto& [passes, row, colour] :
       {std::tuple{0, 1, Colour::kWhite}, {1, 24, Colour::kYellow}, {96, 1, Colour::kYellow}}) {
    Player player(1);
    player.start_run("6");
    for (int pass = 0; pass < passes; ++pass) {
      player.run_pass();
    }
    expect_prompt(player, row, colour);
  }
}

TEST(Restart, AfterAFrontThePromptStandsUnderTheMessageInItsColour) {
  Player player(1);
  player.start_run("1");
  const Screen& screen = player.simulation.screen;
  // The message cell is black until a front writes there. The bound ends the loop if none comes;
  // the prompt check then fails, as it would have to find text in black.
  for (int pass = 0; pass < 20000 && ink_at(screen.picture(), {28, 65}) == Colour::kBlack; ++pass) {
    player.run_pass();
  }
  expect_prompt(player, 29, ink_at(screen.picture(), {28, 65}));
}

}  // namespace
}  // namespace veskara
