#pragma once

#include "platform/screen.h"
#include "platform/table.h"
#include "scenario/open_rectangle.h"

namespace veskara {

inline constexpr int kPlaceCount = 14;
inline constexpr int kNoPlace = 0;
/// The place whose weather the side panel and the pictogram show.
inline constexpr int kHome = 1;

/// The map lies west of this x, and the side panel east of it.
inline constexpr float kMapWidth = 500;
/// Land lies north of this line and sea south of it, wherever the coast is drawn.
inline constexpr float kCoastY = 160;

inline constexpr float kMarkerSize = 10;

struct Place {
  Point marker_corner;
  TextCell text_cell;       ///< Where the views print its numbers.
  OpenRectangle rectangle;  ///< Its share of the land.
  float column_x;           ///< Where the daily updates take it to lie.

  /// The cells in this square, 5 pixels wider than the marker all round, make the place's weather.
  constexpr OpenRectangle hit_square() const {
    return square_around(marker_corner + Point{kMarkerSize, kMarkerSize} * 0.5, 10);
  }
};

// clang-format off
inline constexpr Table<Place, 1, kPlaceCount> kPlaces{{{
    // marker     text cell  rectangle: x, y       column
    {{257, 115},  { 9, 30},  {230, 295,  80, 160},  260},  //  1
    {{390, 115},  { 9, 50},  {360, 430,  80, 160},  390},  //  2
    {{382,  35},  { 3, 50},  {360, 415,   0,  80},  390},  //  3
    {{447,  35},  { 4, 58},  {415, 490,   0,  80},  450},  //  4
    {{455, 115},  {10, 58},  {430, 490,  80, 160},  450},  //  5
    {{322, 115},  { 9, 40},  {295, 360,  80, 160},  320},  //  6
    {{322,  35},  { 4, 39},  {295, 360,   0,  80},  320},  //  7
    {{257,  35},  { 5, 31},  {230, 295,   0,  80},  260},  //  8
    {{187,  35},  { 3, 21},  {155, 230,   0,  80},  190},  //  9
    {{187, 115},  { 7, 22},  {155, 230,  80, 160},  190},  // 10
    {{ 72, 140},  {10, 12},  {  0, 155, 130, 160},   70},  // 11
    {{ 72, 100},  { 8,  9},  {  0, 155,  80, 130},   70},  // 12
    {{110,  35},  { 4, 10},  { 75, 155,   0,  80},   70},  // 13
    {{ 32,  35},  { 5,  2},  {  0,  75,   0,  80},   70},  // 14
}}};
// clang-format on

/// Two places stand in the cells' way: they push them aside, and wet those that stay.
inline constexpr int kEastBarrier = 3;
inline constexpr int kWestBarrier = 12;

/// The place whose area, as `area_of` gives it, holds `point`; or kNoPlace.
constexpr int find_place(Point point, auto area_of) {
  if (point.y >= kCoastY) return kNoPlace;
#pragma GCC unroll 14  // Unrolled, the places of one row share their tests of y.
  for (int place = 1; place <= kPlaceCount; ++place) {
    if (area_of(kPlaces[place]).contains(point)) return place;
  }
  return kNoPlace;
}

/// The place whose rectangle holds `point`, or kNoPlace.
constexpr int place_under(Point point) {
  return find_place(point, [](const Place& place) { return place.rectangle; });
}

/// The place whose hit square holds `point`, or kNoPlace.
constexpr int place_hit_by(Point point) {
  return find_place(point, [](const Place& place) { return place.hit_square(); });
}

}  // namespace veskara
