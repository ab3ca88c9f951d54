/*
 * Checks the condition pictogram through its pixels, the random numbers it uses up and the snow it
 * adds to the day. A fresh state, generator and page for each case keep the cases apart.
 */
#include "display/pictogram.h"

#include <gtest/gtest.h>

#include <tuple>

#include "support/reading.h"

namespace veskara {
namespace {

TEST(Pictogram, HeavySnowIsADarkCloudWithMoreFlakesAndNoBolts) {
  for (const auto& [code, flakes, amount] :
       {std::tuple{1504, 36, 443}, {1505, 40, 675}, {1506, 45, 950}}) {
    ScenarioState state;
    Random random;
    Page page;
    state.condition_code[kHome] = code;
    draw_condition_pictogram(state, random, page);

    // Counts flakes through the generator: 36 flakes must leave it exactly where 72 single draws
    // leave another fresh one.
    Random two_draws_a_flake;
    for (int draw = 0; draw < 2 * flakes; ++draw) {
      two_draws_a_flake.random_draw_next();
    }
    EXPECT_EQ(random.state(), two_draws_a_flake.state());
    // White must cover more than three pixels a flake on average: over 108 for 36 flakes.
    EXPECT_GT(count_of(page.picture(), Colour::kWhite), 3 * flakes);
    EXPECT_EQ(count_of(page.picture(), Colour::kYellow), 0);
    EXPECT_EQ(pixel_at(page.picture(), 570, 380), Colour::kDarkGrey);
    EXPECT_EQ(state.day_snow, amount);
  }
}

TEST(Pictogram, TheSunShinesFromSixToEighteen) {
  // The first pair fixes the type for the whole list, so the plain 6, 18 and 19 become floats too.
  // Both ends of the sunny hours are included.
  for (const auto& [hour, colour] : {std::pair{5.0F, Colour::kWhite},
                                     {6, Colour::kYellow},
                                     {18, Colour::kYellow},
                                     {19, Colour::kWhite}}) {
    ScenarioState state;
    Random random;
    Page page;
    state.hour = hour;
    draw_condition_pictogram(state, random, page);
    EXPECT_EQ(pixel_at(page.picture(), 555, 400), colour) << hour;
  }
}

}  // namespace
}  // namespace veskara
