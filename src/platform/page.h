#pragma once

#include <array>
#include <cstdint>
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

  /// A thin closed ring, which holds a flood fill.
  void draw_circle(Point centre, std::uint16_t radius, Colour colour);

  /// Fills all that can be reached from `seed` without crossing `border` or stepping diagonally.
  void flood_fill(Point seed, Colour fill, Colour border);

  const Picture& picture() const { return pixels_; }

 protected:
  /// Paints an opaque glyph, which must lie wholly on the page, from its top left corner.
  void draw_glyph(int x, int y, const Glyph& glyph, Colour colour);

  Colour* row(int y) { return pixels_.data() + std::ptrdiff_t{y} * kPageWidth; }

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
