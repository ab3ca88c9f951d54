#pragma once

#include <array>

#include "platform/point.h"

namespace veskara {

/// One quarter of the surroundings of the high. The high's own row and column lie in none.
struct Quadrant {
  Point outward;
  Point clockwise;

  /// Whether `point` lies in this quarter, less than `reach` from `centre` on each axis.
  constexpr bool contains(Point point, Point centre, Point reach) const {
    const float out_x = (point.x - centre.x) * outward.x;
    const float out_y = (point.y - centre.y) * outward.y;
    return out_x > 0 && out_y > 0 && out_x < reach.x && out_y < reach.y;
  }
};

/// In the order in which they act: what one moves into a later one is moved again.
inline constexpr std::array<Quadrant, 4> kQuadrants{{
    {.outward = {+1, +1}, .clockwise = {-1, +1}},  // south-east
    {.outward = {+1, -1}, .clockwise = {+1, +1}},  // north-east
    {.outward = {-1, +1}, .clockwise = {-1, -1}},  // south-west
    {.outward = {-1, -1}, .clockwise = {+1, -1}},  // north-west
}};

}  // namespace veskara
