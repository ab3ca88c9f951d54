#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/colour.h"
#include "platform/font.h"
#include "platform/point.h"

namespace veskara {

inline constexpr int kPageWidth = 640;
inline constexpr int kPageHeight = 480;

/// Every pixel of the page, row by row from the top left.
using Picture = std::array<Colour, std::size_t{kPageWidth} * kPageHeight>;

enum class BoxType { kLine, kOutline, kFilled };

/// The pixels and the shapes drawn on them. Whatever falls off the page is skipped, however far
/// off it lies, and no operation allocates.
class Page {
 public:
  Page();

  /// A line from `from` to `to`, or the box with those corners. Both ends are included.
  void draw_line(Point from, Point to, Colour colour, BoxType type) {
    switch (type) {
      case BoxType::kLine:
        return trace_line(from, to, colour);
      case BoxType::kOutline:
        return outline_box(from, to, colour);
      case BoxType::kFilled:
        return fill_box(from, to, colour);
    }
  }

  /// The filled box that reaches `HalfWidth` pixels from `centre` on every side. Knowing its size
  /// makes it several times cheaper than `draw_line`, and a pass draws thousands.
  template <int HalfWidth>
  void fill_square(Point centre, Colour colour) {
    constexpr int kSize = 2 * HalfWidth + 1;
    constexpr Point kHalf{HalfWidth, HalfWidth};
    // Corners an even distance apart round alike, so the top left one settles the square.
    const Point corner = centre - kHalf;
    const long left = std::lrint(corner.x);
    const long top = std::lrint(corner.y);
    if (left < 0 || left > kPageWidth - kSize || top < 0 || top > kPageHeight - kSize) {
      return fill_box(corner, centre + kHalf, colour);
    }
    Colour* const first = row(top) + left;
#pragma GCC unroll 64
    for (long y = 0; y < kSize; ++y) {
      std::memset(first + y * kPageWidth, static_cast<int>(colour), kSize);
    }
  }

  /// A thin closed ring, which holds a flood fill.
  void draw_circle(Point centre, std::uint16_t radius, Colour colour);

  /// Fills all that can be reached from `seed` without crossing `border` or stepping diagonally.
  void flood_fill(Point seed, Colour fill, Colour border);

  const Picture& picture() const { return pixels_; }

 protected:
  /// Paints an opaque glyph, which must lie wholly on the page, from its top left corner.
  void draw_glyph(int x, int y, const Glyph& glyph, Colour colour);

  Colour* row(long y) { return pixels_.data() + y * kPageWidth; }

 private:
  // The pixels of row `y` from `left` up to, but not including, `right`.
  struct Span {
    std::int16_t y;
    std::int16_t left;
    std::int16_t right;
  };

  void plot(int x, int y, Colour colour);
  void trace_line(Point from, Point to, Colour colour);
  void outline_box(Point from, Point to, Colour colour);
  void fill_box(Point from, Point to, Colour colour);
  Span claim_span(int x, int y, Colour border);

  Picture pixels_{};
  std::vector<Span> claimed_spans_;  // Working room of the flood fill.
};

}  // namespace veskara
