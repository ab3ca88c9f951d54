/*
 * Paints two letters as filled bars placed around a centre. Drawing and erasing go through paint()
 * with the same bars, so an erase covers the letter exactly if it gets the centre used for the
 * drawing.
 */
#include "display/markers.h"

#include <array>
#include <span>

namespace veskara {
namespace {

// One bar of a letter, by its corners as seen from the centre.
struct Bar {
  Point from;
  Point to;
};

constexpr std::array<Bar, 2> kLetterL{{{{0, -6}, {2, 0}}, {{0, 0}, {6, 2}}}};
// Around a centre of (100, 100), the left bar runs from (98, 96) to (100, 104).
constexpr std::array<Bar, 3> kLetterH{{{{-2, -4}, {0, 4}}, {{-2, -1}, {5, 1}}, {{3, -4}, {5, 4}}}};

void paint(std::span<const Bar> letter, Point centre, Colour colour, Page& page) {
  for (const Bar& bar : letter) {
    page.draw_line(centre + bar.from, centre + bar.to, colour, BoxType::kFilled);
  }
}

}  // namespace

void draw_low_marker(Point centre, Page& page) { paint(kLetterL, centre, Colour::kRed, page); }
void erase_low_marker(Point centre, Page& page) { paint(kLetterL, centre, Colour::kBlack, page); }

void draw_high_marker(Point centre, Page& page) { paint(kLetterH, centre, Colour::kMagenta, page); }
void erase_high_marker(Point centre, Page& page) { paint(kLetterH, centre, Colour::kBlack, page); }

}  // namespace veskara
