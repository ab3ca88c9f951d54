#include "platform/page.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/rounding.h"

namespace veskara {
namespace {

// Lines are followed pixel by pixel only this far from the page.
constexpr int kReach = 1 << 17;

bool on_page(int x, int y) { return 0 <= x && x < kPageWidth && 0 <= y && y < kPageHeight; }

int round_half_away(float value) {
  if (!(std::abs(value) < kReach)) return kReach;
  return static_cast<int>(static_cast<double>(value) + (value < 0 ? -0.5 : 0.5));
}

// Visits a line whose longer axis is x, one pixel for each step along it.
void walk_along_x(Point from, Point to, auto visit) {
  const float length = std::abs(to.x - from.x);
  const float slope = length == 0 ? 0 : (to.y - from.y) / length;
  const int first = round_within(from.x, -kReach, kReach);
  const int last = round_within(to.x, -kReach, kReach);
  const int step = last < first ? -1 : 1;

  const float steps_out_of_reach = std::abs(static_cast<float>(first) - from.x);
  float y = from.y + slope * steps_out_of_reach;
  for (int x = first; x != last + step; x += step) {
    visit(x, round_half_away(y));
    y += slope;
  }
}

// For each row of a glyph, its eight pixels as the bytes 0 and 1: times a colour, they are painted.
constexpr auto kGlyphRowPixels = [] {
  std::array<std::uint64_t, 256> rows{};
  for (unsigned bits = 0; bits < rows.size(); ++bits) {
    std::array<std::uint8_t, kGlyphWidth> pixels{};
    for (int x = 0; x < kGlyphWidth; ++x) {
      pixels[x] = (bits >> (kGlyphWidth - 1 - x)) & 1;
    }
    rows[bits] = std::bit_cast<std::uint64_t>(pixels);
  }
  return rows;
}();

}  // namespace

// At the worst, every second pixel is a span of its own.
Page::Page() { claimed_spans_.reserve(pixels_.size() / 2); }

void Page::plot(int x, int y, Colour colour) {
  if (on_page(x, y)) row(y)[x] = colour;
}

void Page::trace_line(Point from, Point to, Colour colour) {
  if (from.x == to.x || from.y == to.y) return fill_box(from, to, colour);
  from = {std::rint(from.x), std::rint(from.y)};
  to = {std::rint(to.x), std::rint(to.y)};
  if (std::abs(to.x - from.x) > std::abs(to.y - from.y)) {
    walk_along_x(from, to, [&](int x, int y) { plot(x, y, colour); });
  } else {
    walk_along_x({from.y, from.x}, {to.y, to.x}, [&](int y, int x) { plot(x, y, colour); });
  }
}

void Page::outline_box(Point from, Point to, Colour colour) {
  fill_box(from, {to.x, from.y}, colour);
  fill_box({to.x, from.y}, to, colour);
  fill_box(to, {from.x, to.y}, colour);
  fill_box({from.x, to.y}, from, colour);
}

void Page::fill_box(Point from, Point to, Colour colour) {
  const int left = round_within(std::min(from.x, to.x), 0, kPageWidth);
  const int right = round_within(std::max(from.x, to.x), -1, kPageWidth - 1);
  const int top = round_within(std::min(from.y, to.y), 0, kPageHeight);
  const int bottom = round_within(std::max(from.y, to.y), -1, kPageHeight - 1);
  if (left > right) return;
  for (int y = top; y <= bottom; ++y) {
    if (left == right) {
      row(y)[left] = colour;  // Spares a long upright line a call for each pixel.
    } else {
      std::fill(row(y) + left, row(y) + right + 1, colour);
    }
  }
}

void Page::draw_circle(Point centre, std::uint16_t radius, Colour colour) {
  struct Offset {
    int x;
    int y;
  };
  const int x = round_half_away(centre.x);
  const int y = round_half_away(centre.y);
  const int steps = static_cast<int>(std::lround(std::numbers::pi * radius / 2));
  const auto offset_at = [&](int step) {
    const double angle = step * std::numbers::pi / (2 * steps);
    return Offset{static_cast<int>(std::lround(radius * std::cos(angle))),
                  static_cast<int>(std::lround(radius * std::sin(angle)))};
  };
  const auto plot_in_each_quarter = [&](Offset offset) {
    plot(x + offset.x, y + offset.y, colour);
    plot(x - offset.x, y + offset.y, colour);
    plot(x + offset.x, y - offset.y, colour);
    plot(x - offset.x, y - offset.y, colour);
  };

  // An offset is drawn only once the one after it would leave a gap; that keeps the ring thin.
  Offset drawn{radius, 0};
  Offset pending = drawn;
  plot_in_each_quarter(drawn);
  for (int step = 1; step <= steps; ++step) {
    const Offset next = offset_at(step);
    if (std::abs(next.x - drawn.x) > 1 || std::abs(next.y - drawn.y) > 1) {
      drawn = pending;
      plot_in_each_quarter(drawn);
    }
    pending = next;
  }
  plot_in_each_quarter(pending);
}

// The area is first claimed span by span in the border colour, so that none is visited twice
// whatever colours it holds, and only then painted.
void Page::flood_fill(Point seed, Colour fill, Colour border) {
  const int seed_x = round_to_integer(seed.x);
  const int seed_y = round_to_integer(seed.y);
  if (!on_page(seed_x, seed_y) || row(seed_y)[seed_x] == border) return;

  claim_span(seed_x, seed_y, border);
  // NOLINTNEXTLINE(modernize-loop-convert): the list grows while it is read
  for (std::size_t next = 0; next < claimed_spans_.size(); ++next) {
    const Span span = claimed_spans_[next];
    for (const int y : {span.y - 1, span.y + 1}) {
      if (!on_page(span.left, y)) continue;
      for (int x = span.left; x < span.right; ++x) {
        if (row(y)[x] != border) x = claim_span(x, y, border).right;
      }
    }
  }

  for (const Span& span : claimed_spans_) {
    std::fill(row(span.y) + span.left, row(span.y) + span.right, fill);
  }
  claimed_spans_.clear();
}

Page::Span Page::claim_span(int x, int y, Colour border) {
  Colour* const pixels = row(y);
  int left = x;
  while (left > 0 && pixels[left - 1] != border) {
    --left;
  }
  Colour* const end = std::find(pixels + x, pixels + kPageWidth, border);
  std::fill(pixels + left, end, border);
  claimed_spans_.push_back({static_cast<std::int16_t>(y), static_cast<std::int16_t>(left),
                            static_cast<std::int16_t>(end - pixels)});
  return claimed_spans_.back();
}

void Page::draw_glyph(int x, int y, const Glyph& glyph, Colour colour) {
  Colour* const first = row(y) + x;
  for (long line = 0; line < kGlyphHeight; ++line) {
    const std::uint64_t pixels = kGlyphRowPixels[glyph[line]] * static_cast<std::uint8_t>(colour);
    std::memcpy(first + line * kPageWidth, &pixels, sizeof pixels);
  }
}

}  // namespace veskara
