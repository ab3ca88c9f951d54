/*
 * Paints text straight into the page's pixels and records for each cell which field wrote it, so
 * that a reprinted field can blank its own leftovers. Printing runs through print_item to
 * put_character, with end_line wrapping and scrolling. Clearing and scrolling reset the records
 * together with the pixels, since the two must agree.
 */
#include "platform/screen.h"

#include <algorithm>

namespace veskara {
namespace {

// The bottom row is outside the part of the screen that scrolls.
constexpr int kLastScrollingRow = kTextRows - 1;

// At the pending column 81 this gives the cell after the row's last, so a field's end and the step
// back need no special case.
int index_of(TextCell cell) { return (cell.row - 1) * kTextColumns + cell.column - 1; }

}  // namespace

void Screen::set_screen_mode() {
  clear_screen();
  set_colour(Colour::kWhite);
}

void Screen::clear_screen() {
  std::fill(row(0), row(kPageHeight), Colour::kBlack);
  cells_.fill({});
  cursor_ = {};
}

void Screen::locate_cursor(TextCell cell) {
  cursor_ = {std::clamp(cell.row, 1, kTextRows), std::clamp(cell.column, 1, kTextColumns)};
}

void Screen::print_text(std::string_view text, LineEnd line_end) {
  print_item(text, kNoField);
  if (line_end == LineEnd::kYes) end_line();
}

void Screen::print_field(TextCell start, std::initializer_list<std::string_view> items) {
  locate_cursor(start);
  const int field = index_of(cursor_);
  const int old_end = cells_[field].field_end;

  // Old and new characters carry the same field number, so the old ones are marked before
  // printing. After "100" gives way to "7", two cells are still marked and get blanked.
  for (int index = field; index < old_end; ++index) {
    if (cells_[index].written_by == field) cells_[index].written_by = kLeftOver;
  }
  for (const std::string_view item : items) {
    print_item(item, field);
  }
  for (int index = field; index < old_end; ++index) {
    if (cells_[index].written_by == kLeftOver) put_character(index, ' ', kNoField);
  }

  // Must come before end_line, which moves the cursor and may scroll, wiping the records.
  cells_[field].field_end = index_of(cursor_);
  end_line();
}

void Screen::take_back_character() {
  const int index = index_of(cursor_) - 1;
  if (index < 0) return;
  put_character(index, ' ', kNoField);
  cursor_ = {index / kTextColumns + 1, index % kTextColumns + 1};
}

void Screen::print_item(std::string_view text, int field) {
  if (cursor_.column > 1 && cursor_.column + std::ssize(text) - 1 > kTextColumns) end_line();
  for (const char character : text) {
    if (cursor_.column > kTextColumns) end_line();
    put_character(index_of(cursor_), character, field);
    ++cursor_.column;
  }
}

void Screen::put_character(int index, char character, int field) {
  draw_glyph(index % kTextColumns * kGlyphWidth, index / kTextColumns * kGlyphHeight,
             glyph_of(character), foreground_);
  cells_[index].written_by = character == ' ' ? kNoField : field;
}

void Screen::end_line() {
  // From row 29 or the bottom row 30 the text scrolls, and the cursor lands on row 29.
  if (cursor_.row >= kLastScrollingRow) scroll();
  cursor_ = {std::min(cursor_.row + 1, kLastScrollingRow), 1};
}

void Screen::scroll() {
  Colour* const end = row(long{kLastScrollingRow} * kGlyphHeight);
  Colour* const last_text_row = std::copy(row(kGlyphHeight), end, row(0));
  std::fill(last_text_row, end, Colour::kBlack);
  cells_.fill({});  // No field stands where it was printed any more.
}

}  // namespace veskara
