#pragma once

namespace veskara {

/// A position or an offset in pixels: x grows to the right, y downward.
struct Point {
  float x = 0;
  float y = 0;
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
constexpr Point& operator+=(Point& a, Point b) { return a = a + b; }

}  // namespace veskara
