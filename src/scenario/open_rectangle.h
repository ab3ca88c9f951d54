#pragma once

#include "platform/point.h"

namespace veskara {

/// A rectangle without its border: a point on an edge lies outside.
struct OpenRectangle {
  float left;
  float right;
  float top;
  float bottom;

  constexpr bool contains(Point point) const {
    return top < point.y && point.y < bottom && left < point.x && point.x < right;
  }
};

constexpr OpenRectangle square_around(Point centre, float half_width) {
  return {centre.x - half_width, centre.x + half_width, centre.y - half_width,
          centre.y + half_width};
}

}  // namespace veskara
