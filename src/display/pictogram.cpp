/*
 * Adds the home place's current rain and snow to the day's totals and paints a small picture of
 * its weather. The condition code drives both: below 5 it gives a sun or moon with up to two
 * clouds, and from 5 a dark cloud, with rain or snow over it where the code calls for them. A call
 * made merely to repaint would count the amounts again, and in rain or snow would also use up
 * random numbers.
 */
#include "display/pictogram.h"

#include <array>

#include "scenario/precipitation.h"

namespace veskara {
namespace {

using enum Colour;

constexpr Point kSkyCentre{570, 400};

struct Recipe {
  int marks;  // Drops or flakes.
  float drop_length;
  int bolts;  // In rain only.
};
constexpr ByIntensity<Recipe> kRecipes{{{
    {.marks = 5, .drop_length = 4, .bolts = 0},
    {.marks = 11, .drop_length = 5, .bolts = 0},
    {.marks = 18, .drop_length = 6, .bolts = 0},
    {.marks = 30, .drop_length = 7, .bolts = 0},
    {.marks = 36, .drop_length = 7, .bolts = 1},
    {.marks = 40, .drop_length = 7, .bolts = 2},
    {.marks = 45, .drop_length = 7, .bolts = 3},
}}};

// Holds one position for each bolt of the largest recipe, which has 3; a recipe with more needs
// another entry here.
constexpr std::array<float, 3> kBoltXs{570, 560, 565};

// The rim must be drawn first, since it is what stops the fill spreading from the centre.
void draw_disc(Point centre, std::uint16_t radius, Colour rim, Colour fill, Page& page) {
  page.draw_circle(centre, radius, rim);
  page.flood_fill(centre, fill, rim);
}

void draw_sun(Page& page) { draw_disc(kSkyCentre, 20, kYellow, kYellow, page); }

// A shadow cuts the crescent out of a full moon. Its rim is blue only to hold the fill.
void draw_moon(Page& page) {
  // At the height of the centres the shadow covers x from 571 to 609 and the moon 550 to 590, so
  // the crescent is left on the left side.
  constexpr Point kShadowCentre{590, 400};
  draw_disc(kSkyCentre, 20, kWhite, kWhite, page);
  draw_disc(kShadowCentre, 19, kBlue, kBlack, page);
  page.draw_circle(kShadowCentre, 19, kBlack);
}

void draw_fair_sky(float hour, int clouds, Page& page) {
  // Both limits are excluded, so the moon shows at exactly 5 and at exactly 19.
  if (5 < hour && hour < 19) {
    draw_sun(page);
  } else {
    draw_moon(page);
  }
  // Codes 1 and 2 give this cloud alone, 3 and 4 give both.
  if (clouds > 0) page.draw_line({570, 395}, {595, 415}, kLightGrey, BoxType::kFilled);
  if (clouds > 2) page.draw_line({550, 375}, {575, 395}, kLightGrey, BoxType::kFilled);
}

void draw_dark_cloud(Page& page) {
  page.draw_line({550, 370}, {590, 390}, kDarkGrey, BoxType::kFilled);
}

void draw_bolt(float top_x, Page& page) {
  // The zigzag is drawn twice, one pixel apart, to thicken it. For a top_x of 570 the first runs
  // from (570, 390) to (580, 400) and on to (560, 422).
  for (const float x : {top_x, top_x - 1}) {
    page.draw_line({x, 390}, {x + 10, 400}, kYellow, BoxType::kLine);
    page.draw_line({x + 10, 400}, {x - 10, 422}, kYellow, BoxType::kLine);
  }
}

// x takes the first random number and y the next; swapping the two would scatter the marks
// differently from the same generator state.
Point random_mark_position(Random& random) {
  const float mark_x = 550 + random.random_whole(40);
  const float mark_y = 390 + random.random_whole(30);
  return {mark_x, mark_y};
}

void draw_rain(const Recipe& recipe, Random& random, Page& page) {
  for (int bolt = 0; bolt < recipe.bolts; ++bolt) {
    draw_bolt(kBoltXs[bolt], page);
  }
  for (int mark = 0; mark < recipe.marks; ++mark) {
    const Point top = random_mark_position(random);
    page.draw_line(top, top + Point{0, recipe.drop_length}, kBlue, BoxType::kLine);
  }
}

void draw_snow(const Recipe& recipe, Random& random, Page& page) {
  for (int mark = 0; mark < recipe.marks; ++mark) {
    page.draw_circle(random_mark_position(random), 1, kWhite);
  }
}

}  // namespace

void draw_condition_pictogram(ScenarioState& state, Random& random, Page& page) {
  const int code = state.condition_code[kHome];
  state.day_rain += rain_amount(code);
  state.day_snow += snow_amount(code);

  // The marks land in new places at each call, so the old picture has to be blacked out first.
  page.draw_line({540, 370}, {600, 430}, kBlack, BoxType::kFilled);
  if (code < 5) {
    draw_fair_sky(state.hour, code, page);
  } else {
    draw_dark_cloud(page);
  }
  if (is_rain(code)) draw_rain(kRecipes[code - kRain], random, page);
  if (is_snow(code)) draw_snow(kRecipes[code - kSnow], random, page);
}

}  // namespace veskara
