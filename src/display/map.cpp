/*
 * Draws the fixed lines of the screen: a border, a divider, a coast and a box for each place.
 * Nothing is cleared first, so the lines simply cover what they cross.
 */
#include "display/map.h"

#include <array>

#include "scenario/places.h"

namespace veskara {
namespace {

constexpr Point kBottomRight{kPageWidth - 1, kPageHeight - 1};
constexpr std::array<Point, 4> kCoast{{{0, 150}, {230, 160}, {400, 148}, {kMapWidth, 215}}};

}  // namespace

void draw_map(Page& page) {
  page.draw_line({0, 0}, kBottomRight, Colour::kLightGrey, BoxType::kOutline);
  page.draw_line({kMapWidth, 0}, {kMapWidth, kBottomRight.y}, Colour::kLightGrey, BoxType::kLine);
  // Each step joins a point to the one before it, so four points give three segments.
  for (std::size_t i = 1; i < kCoast.size(); ++i) {
    page.draw_line(kCoast[i - 1], kCoast[i], Colour::kWhite, BoxType::kLine);
  }
  for (int place = 1; place <= kPlaceCount; ++place) {
    const Point corner = kPlaces[place].marker_corner;
    page.draw_line(corner, corner + Point{kMarkerSize, kMarkerSize}, Colour::kWhite,
                   BoxType::kOutline);
  }
}

}  // namespace veskara
