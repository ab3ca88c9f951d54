/*
 * Sets up single situations by hand and calls one or two rules of the simulation on them, then
 * checks the state or the page. Most tests start from calm() and change only what their rule looks
 * at. The values lie in pairs on both sides of a threshold, so they show exactly where each rule
 * switches.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "simulation/cell_passes.h"
#include "simulation/centres.h"
#include "simulation/conditions.h"
#include "simulation/daily_update.h"
#include "simulation/moisture.h"
#include "simulation/temperatures.h"
#include "support/reading.h"

namespace veskara {
namespace {

// The recorded runs prove the everyday weather. These are the corners that they seldom reach.

constexpr Point kOverHome{260, 120};

// A calm day with the high far away, and every cell dry and at sea.
ScenarioState calm() {
  ScenarioState state;
  state.wind_dir = 8;
  state.move_high({-500, -500});
  state.high_strength = 1;
  state.cell_x.slots.fill(100);
  state.cell_y.slots.fill(400);
  return state;
}

ScenarioState with_cells_over_home(int count, float moisture) {
  ScenarioState state = calm();
  for (int cell = 1; cell <= count; ++cell) {
    state.move_cell(cell, kOverHome);
    state.cell_moisture[cell] = moisture;
  }
  return state;
}

// Each test gets a new fixture, so the draws start from the same state and the page is empty.
class Rules : public testing::Test {
 protected:
  Random random;
  Screen screen;
};

TEST_F(Rules, TheConditionCodeIsTheHeaviestFallOrACountOfCloudsThatNeverRains) {
  struct Case {
    int cells;
    float moisture;
    float temperature;
    int code;
  };
  // Moisture of -5 still counts as a cloud and -6 does not. The count stops at 499 because codes
  // from 500 on are rain: 750 clouds stay below it. From moisture 5 it rains, and below 35 degrees
  // the same scale starts at 1500 for snow.
  for (const Case& c : std::initializer_list<Case>{
           {3, 4, 40, 3},
           {3, -6, 40, 0},
           {750, -5, 40, 499},
           {2, 5, 35, 500},
           {1, 11, 34.5, 1502},
           {1, 40, 34.5, 1506},
       }) {
    ScenarioState state = with_cells_over_home(c.cells, c.moisture);
    state.current_temp[kHome] = c.temperature;
    compute_condition_codes(state);
    EXPECT_EQ(state.condition_code[kHome], c.code);
  }
}

TEST_F(Rules, RunningTotalsStayExactForCenturies) {
  ScenarioState state;
  state.running_rain[1] = state.running_snow[2] = 1e8;
  state.condition_code[1] = 501;
  state.condition_code[2] = 1501;
  add_precipitation_totals(state);
  // Floats near 1e8 are 8 apart, so a float total would turn this 7 into 8 and the 59 into 56.
  EXPECT_EQ(state.running_rain[1], 100'000'007);
  EXPECT_EQ(state.running_snow[2], 100'000'059);
}

TEST_F(Rules, MoreWetCellsCoolMoreWithNoUpperLimit) {
  const auto day_high_under = [&](int wet_cells) {
    ScenarioState state = with_cells_over_home(wet_cells, 2);
    state.hour = 4;
    state.day_high[kHome] = 30;
    // A new generator for every call repeats the same draws, so two results differ only by the
    // cooling.
    Random same_draws;
    daily_high_update(state, same_draws, screen);
    return state.day_high[kHome];
  };
  // One wet cell already cools by 1 degree, which is added back to get the uncooled high.
  const float uncooled = day_high_under(1) + 1;
  for (const auto& [wet_cells, cooling] :
       {std::pair{6, 1}, {7, 3}, {24, 3}, {25, 5}, {73, 5}, {74, 8}, {501, 8}, {750, 8}}) {
    EXPECT_EQ(uncooled - day_high_under(wet_cells), cooling) << wet_cells;
  }
}

TEST_F(Rules, AFrontIsAnnouncedOnlyByADailyUpdate) {
  for (const auto& [hour, front, text, colour] :
       {std::tuple{5.0F, Front::kCold, "          ", Colour::kBlack},
        {4, Front::kCold, "Cold Front", Colour::kBlue},
        {17, Front::kWarm, "Warm Front", Colour::kRed}}) {
    ScenarioState state = calm();
    state.hour = hour;
    state.front_event = front;
    // Both updates run for every case: at hour 5 neither announces the front, at 4 and 17 one of
    // them does.
    daily_high_update(state, random, screen);
    nightly_low_update(state, random, screen);
    EXPECT_EQ(read_text(screen.picture(), {28, 65}, 10), text);
    EXPECT_EQ(ink_at(screen.picture(), {28, 65}), colour);
  }
}

// The half-width grows by 5 at an index of 39, 74 and 115; the value just below each step still
// gets the smaller one.
TEST_F(Rules, TheCatchmentWidensWithTheLowIndex) {
  for (const auto& [index, half] :
       {std::pair{38.0F, 40}, {39, 45}, {73, 45}, {74, 50}, {114, 50}, {115, 55}}) {
    ScenarioState state;
    state.low_index = index;
    prepare_low_catchment(state);
    EXPECT_EQ(state.catchment_half, half);
  }
}

// Cells 1 and 2 meet one barrier and cells 3 and 4 the other, and each is pushed 4 pixels away
// from the low. A cell exactly level with the low goes to the larger coordinate: 400 becomes 404,
// but 399.5 becomes 395.5. Cell 5 at 590 may stay, while half a pixel further cell 6 is brought
// back.
TEST_F(Rules, BarriersPushAwayFromTheLowAndFarCellsComeBack) {
  ScenarioState state = calm();
  state.move_low({400, 100});
  state.move_cell(1, {400, 40});
  state.move_cell(2, {399.5, 40});
  state.move_cell(3, {50, 100});
  state.move_cell(4, {50, 99.5});
  state.move_cell(5, {590, 40});
  state.move_cell(6, {590.5, 40});
  cell_pass_1(state, random, screen);
  EXPECT_EQ(state.cell_x[1], 404);
  EXPECT_EQ(state.cell_x[2], 395.5);
  EXPECT_EQ(state.cell_y[3], 104);
  EXPECT_EQ(state.cell_y[4], 95.5);
  EXPECT_EQ(state.cell_x[5], 590);
  EXPECT_GE(state.cell_y[6], 180);
}

TEST_F(Rules, ALowLeavesOnlyBeyondItsBoundsAndItsMarkerStays) {
  ScenarioState state = calm();
  state.low_present = true;
  state.move_low({549, 100});
  state.wind_dir = 6;
  state.wind_speed = 6;
  // The same state makes all three moves, so the low is still present after the first, gone after
  // the second and must not return with the third.
  for (const bool present : {true, false, false}) {
    move_low_marker(state, screen);
    EXPECT_EQ(state.low_present, present) << state.low_x;
  }
  EXPECT_EQ(state.low_x, 552);
  EXPECT_EQ(pixel_at(screen.picture(), 551, 100), Colour::kRed);
}

TEST_F(Rules, AStrongLowPullsCellsTowardItsRowEvenWhileAbsent) {
  // The pull moves a cell by 2: 296 becomes 298, and 301 crosses the low's row to 299. Cells at
  // 299 and 300 stay, and 295 is already out of reach.
  for (const auto& [from, to] :
       {std::pair{295.0F, 295.0F}, {296, 298}, {298, 300}, {299, 299}, {300, 300}, {301, 299}}) {
    ScenarioState state = calm();
    state.move_low({200, 300});
    state.low_index = 75;
    state.move_cell(1, {204, from});
    hourly_moisture_model(state, {}, random, screen);
    EXPECT_EQ(state.cell_y[1], to) << from;
  }
}

TEST_F(Rules, OnTheCoastLineAStormEndsQuietlyAndACellKeepsItsTemperature) {
  ScenarioState state = calm();
  state.sea_temp = 80;
  state.move_cell(1, {260, kCoastY});
  state.cell_moisture[1] = 20;
  state.cell_temp[1] = 12;
  state.cell_storm_countdown[1] = 1;
  // The census comes first because it ends the storm, and its result is an input of the moisture
  // model. The cell lies exactly on the line, so it neither loses its moisture as over land nor
  // takes the sea's 80 degrees.
  const Census census = census_and_land_storms(state, random);
  EXPECT_EQ(state.cell_moisture[1], 20);
  EXPECT_EQ(state.cell_storm_countdown[1], 0);
  hourly_moisture_model(state, census, random, screen);
  EXPECT_EQ(state.cell_temp[1], 12);
}

TEST_F(Rules, ALowEastOfTheMapSeedsItsStormsEastOfTheMap) {
  ScenarioState state = calm();
  state.sea_temp = 73;
  state.low_x = 540;
  state.cell_moisture.slots.fill(-20);
  hourly_moisture_model(state, {}, random, screen);
  int seeds = 0;
  for (int cell = 1; cell <= kCellCount; ++cell) {
    if (state.cell_storm_countdown[cell] < 15) continue;  // Too short to tell from a cluster cell.
    ++seeds;
    EXPECT_TRUE(500 <= state.cell_x[cell] && state.cell_x[cell] <= 540) << state.cell_x[cell];
  }
  // Without this the test would also pass if no storm had been seeded at all.
  EXPECT_GT(seeds, 0);
}

TEST_F(Rules, SeaFollowsHomeByOneDegree) {
  // Any home temperature below the sea's 60 takes it down to 59, but a rise needs a full degree:
  // 60.5 changes nothing. Even with home at 90 the sea gains only one degree in these 19 passes.
  for (const auto& [home, sea] : {std::pair{59.9F, 59}, {60, 60}, {60.5, 60}, {61, 61}, {90, 61}}) {
    ScenarioState state;
    state.sea_temp = 60;
    state.current_temp[kHome] = home;
    for (int pass = 0; pass < 19; ++pass) {
      follow_sea_temperature(state);
    }
    EXPECT_EQ(state.sea_temp, sea) << home;
  }
}

TEST_F(Rules, TheSpanIsClampedBeforeTheNormalsAreConsulted) {
  using HighAndLow = std::pair<float, float>;
  // The span is held between 10 and 40 degrees, then each value to within 20 of its normal, 64 and
  // 46. For 100 and 50 the low rises to 60 and then the high drops to 84. The other way round the
  // high would be 84 first, the span 34, and the low would stay at 50.
  for (const auto& [before, after] :
       std::initializer_list<std::pair<HighAndLow, HighAndLow>>{{{100, 50}, {84, 60}},
                                                                {{70, 65}, {70, 60}},
                                                                {{40, 20}, {44, 26}},
                                                                {{110, 95}, {84, 66}}}) {
    ScenarioState state;
    state.normal_high[kHome] = 64;
    state.normal_low[kHome] = 46;
    std::tie(state.day_high[kHome], state.day_low[kHome]) = before;
    clamp_temperatures(state);
    EXPECT_EQ(HighAndLow(state.day_high[kHome], state.day_low[kHome]), after);
  }
}

}  // namespace
}  // namespace veskara
