/*
 * Draws on fresh pages and checks the result pixel by pixel, either as an exact set of
 * coordinates, as a count of one colour or against a second page drawn another way. The cases
 * concentrate on rounding at halves, clipping at the edges and coordinates far outside the page.
 * Flood fills are judged by what they reach and by the borders they leave whole.
 */
#include "platform/page.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <utility>

#include "support/reading.h"

namespace veskara {
namespace {

using enum Colour;
using enum BoxType;
using Pixels = std::set<std::pair<int, int>>;

Pixels drawn_on(const Page& page) {
  Pixels pixels;
  for (int i = 0; i < kPageWidth * kPageHeight; ++i) {
    // Undoes the row-by-row layout, in which a pixel's index is y * kPageWidth + x.
    if (page.picture()[i] != kBlack) pixels.emplace(i % kPageWidth, i / kPageWidth);
  }
  return pixels;
}

TEST(Page, LinesAndBoxesCoverExactlyTheirPixels) {
  struct Case {
    const char* what;
    Point from;
    Point to;
    BoxType type;
    Pixels pixels;
  };
  // End points round to even, but points along a line do not: from (0, 0) to (4, 1) the height at
  // x = 2 is 0.5 and goes to row 1. The outline from (-5, -5) shows only its right and bottom
  // edges, since clipping must not draw a new edge along the page border.
  for (const Case& c : std::initializer_list<Case>{
           {"a point", {3, 3}, {3, 3}, kLine, {{3, 3}}},
           {"halves go up", {0, 0}, {4, 1}, kLine, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
           {"steep, backwards", {1, 3}, {0, 0}, kLine, {{1, 3}, {1, 2}, {0, 1}, {0, 0}}},
           {"-0.5 is off the page", {0, -1}, {2, 0}, kLine, {{2, 0}}},
           {"ends round to even", {0.5, 1.5}, {2.5, 2.5}, kLine, {{0, 2}, {1, 2}, {2, 2}}},
           {"corners round to even", {2.5, 1.5}, {3.5, 2.5}, kFilled, {{2, 2}, {3, 2}, {4, 2}}},
           {"corners in either order", {2, 2}, {1, 1}, kFilled, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
           {"clipped at the end", {639.4F, 479}, {700, 500}, kFilled, {{639, 479}}},
           {"just off the page", {-9, 0}, {-0.6F, 5}, kFilled, {}},
           {"no false edge", {-5, -5}, {1, 1}, kOutline, {{0, 1}, {1, 0}, {1, 1}}},
       }) {
    Page page;
    page.draw_line(c.from, c.to, kWhite, c.type);
    EXPECT_EQ(drawn_on(page), c.pixels) << c.what;
  }
}

TEST(Page, BoxesOfEveryWidthAreFilledToTheirEdgesAndNoFurther) {
  for (int width = 1; width < 70; ++width) {
    Page page;
    page.draw_line({10, 5}, {static_cast<float>(9 + width), 7}, kRed, kFilled);
    // The box is three rows high, from 5 to 7, so any spill or gap changes the count.
    EXPECT_EQ(count_of(page.picture(), kRed), 3 * width);
    EXPECT_EQ(pixel_at(page.picture(), 10, 5), kRed);
    EXPECT_EQ(pixel_at(page.picture(), 9 + width, 7), kRed);
  }
}

// The corners must be rounded, not the centre. For x = 100.5 they are 97.5 and 103.5, which round
// to 98 and 104; rounding the centre to 100 first would give 97 and 103.
TEST(Page, ASquareIsTheBoxWithItsCornersAlsoAtHalvesAndEdges) {
  for (const float x : {-4.0F, 2.5F, 3.0F, 100.5F, 101.5F, 636.5F, 637.0F, 1e30F}) {
    for (const float y : {2.0F, 3.5F, 476.0F, 477.0F}) {
      Page square;
      Page box;
      square.fill_square<3>({x, y}, kRed);
      box.draw_line({x - 3, y - 3}, {x + 3, y + 3}, kRed, kFilled);
      EXPECT_TRUE(square.picture() == box.picture()) << x << ", " << y;
    }
  }
}

TEST(Page, AnyCoordinatesAreSafe) {
  using Limits = std::numeric_limits<float>;
  Page page;
  page.draw_line({-1e30F, 7}, {1e30F, 7}, kRed, kLine);
  EXPECT_EQ(count_of(page.picture(), kRed), kPageWidth);
  page.draw_line({-1e30F, -1e30F}, {1e30F, 1e30F}, kBlue, kFilled);
  EXPECT_EQ(count_of(page.picture(), kBlue), kPageWidth * kPageHeight);

  // Nothing is expected of these pictures; the calls only have to return. Negating b for the
  // second point also brings in the opposite signs and infinities.
  const std::array extremes{5.0F, -3e9F, Limits::max(), -Limits::infinity(), Limits::quiet_NaN()};
  for (const float a : extremes) {
    for (const float b : extremes) {
      for (const BoxType type : {kLine, kOutline, kFilled}) {
        page.draw_line({a, b}, {-b, a}, kWhite, type);
      }
      page.draw_circle({a, b}, 20, kWhite);
      page.flood_fill({a, b}, kGreen, kWhite);
    }
  }
}

// The centre 10.5 becomes 11, where rounding to even would give 10. The centre pixel itself stays
// black.
TEST(Page, SmallestCircleIsFourPixelsRoundACentreRoundedAwayFromZero) {
  Page page;
  page.draw_circle({10.5, 20}, 1, kWhite);
  EXPECT_EQ(drawn_on(page), (Pixels{{10, 20}, {12, 20}, {11, 19}, {11, 21}}));
}

TEST(Page, ThinRingsHoldAFloodFill) {
  for (const auto& [radius, pixels] : {std::pair<std::uint16_t, int>{19, 108}, {20, 112}}) {
    Page page;
    page.draw_circle({100, 100}, radius, kWhite);
    page.flood_fill({100, 100}, kRed, kWhite);
    EXPECT_EQ(count_of(page.picture(), kWhite), pixels);
    // This pixel lies just inside the top of the ring. A leak through the ring would also turn the
    // page's corner red.
    EXPECT_EQ(pixel_at(page.picture(), 100, 101 - radius), kRed);
    EXPECT_EQ(pixel_at(page.picture(), 0, 0), kBlack);
  }
}

TEST(Page, FloodFillGoesRoundBordersAndThroughItsOwnColour) {
  Page page;
  for (int i = 1; i < kPageWidth / 2; ++i) {
    // A maze of walls, open at the top and at the bottom in turn.
    const Point top{static_cast<float>(2 * i), static_cast<float>(i % 2)};
    // An odd i gives a wall over rows 1 to 479, open at the top; an even i gives rows 0 to 478,
    // open at the bottom. The corridors between are one pixel wide.
    page.draw_line(top, top + Point{0, kPageHeight - 2}, kWhite, kLine);
  }
  // This fills a whole corridor with the fill colour beforehand. A fill that stopped at its own
  // colour would never reach the corridors to the right.
  page.draw_line({301, 0}, {301, 479}, kRed, kLine);
  const Picture maze = page.picture();

  page.flood_fill({2, 5}, kRed, kWhite);
  page.flood_fill({-1, 5}, kRed, kWhite);
  EXPECT_TRUE(page.picture() == maze) << "a seed on the border or off the page fills nothing";

  page.flood_fill({0, 5}, kRed, kWhite);
  EXPECT_EQ(count_of(page.picture(), kBlack), 0);
  EXPECT_EQ(count_of(page.picture(), kWhite), count_of(maze, kWhite));
}

}  // namespace
}  // namespace veskara
