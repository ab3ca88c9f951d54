/*
 * Turns pixels back into characters and colours: each cell is packed into a glyph, one bit per
 * pixel, and compared with the glyphs of the font until one matches exactly.
 */
#include "support/reading.h"

#include <algorithm>

namespace veskara {
namespace {

Colour pixel_in(const Picture& picture, TextCell cell, int x, int y) {
  // Cells count from 1, pixels from 0: cell {1, 1} starts at pixel (0, 0).
  return pixel_at(picture, (cell.column - 1) * kGlyphWidth + x, (cell.row - 1) * kGlyphHeight + y);
}

char read_character(const Picture& picture, TextCell cell) {
  Glyph seen{};
  for (int y = 0; y < kGlyphHeight; ++y) {
    for (int x = 0; x < kGlyphWidth; ++x) {
      const bool inked = pixel_in(picture, cell, x, y) != Colour::kBlack;
      // The leftmost pixel ends up highest: ink, blank, ink gives 1, 2, 5.
      seen[y] = static_cast<std::uint8_t>(seen[y] * 2 + (inked ? 1 : 0));
    }
  }
  for (char character = ' '; character < kUnreadable; ++character) {
    if (glyph_of(character) == seen) return character;
  }
  return kUnreadable;
}

}  // namespace

int count_of(const Picture& picture, Colour colour) {
  return static_cast<int>(std::ranges::count(picture, colour));
}

std::string read_text(const Picture& picture, TextCell start, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) {
    text += read_character(picture, {start.row, start.column + i});
  }
  return text;
}

Colour ink_at(const Picture& picture, TextCell cell) {
  Colour ink = Colour::kBlack;
  for (int i = 0; i < kGlyphWidth * kGlyphHeight; ++i) {
    // Relies on black being the lowest Colour value.
    ink = std::max(ink, pixel_in(picture, cell, i % kGlyphWidth, i / kGlyphWidth));
  }
  return ink;
}

}  // namespace veskara
