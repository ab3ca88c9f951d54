#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "platform/page.h"

namespace veskara {

inline constexpr int kTextRows = kPageHeight / kGlyphHeight;
inline constexpr int kTextColumns = kPageWidth / kGlyphWidth;

/// A place in the text grid, counted from row 1, column 1 at the top left.
struct TextCell {
  int row = 1;
  int column = 1;

  bool operator==(const TextCell&) const = default;
};

enum class LineEnd { kNo, kYes };

/// The page with its text grid, text cursor and foreground colour.
class Screen : public Page {
 public:
  /// A black page, the cursor at the top left and a white foreground.
  void set_screen_mode();

  /// A black page and the cursor at the top left; the foreground stays.
  void clear_screen();

  void set_colour(Colour colour) { foreground_ = colour; }

  /// Moves the cursor to `cell`, or to the nearest cell of the grid.
  void locate_cursor(TextCell cell);

  /// Prints opaquely at the cursor. A text that does not fit the rest of the row starts a new one.
  void print_text(std::string_view text, LineEnd line_end);

  /// Prints `items` from `start` and ends the line, in place of the field last printed from there:
  /// those of its characters that still stand are blanked, and nothing else is.
  void print_field(TextCell start, std::initializer_list<std::string_view> items);

  /// Blanks the character before the cursor and steps back onto it, also across a wrapped line.
  void take_back_character();

  /// The column is 81 while the line break after a full row is still pending.
  TextCell cursor() const { return cursor_; }

 private:
  // A field is known by the index of the cell where it starts.
  static constexpr int kNoField = -1;
  static constexpr int kLeftOver = -2;  // An old character of the field being printed.

  struct CellRecord {
    int written_by = kNoField;  // The field whose character stands in this cell.
    int field_end = 0;          // The cell after the last character of the field that starts here.
  };

  void print_item(std::string_view text, int field);
  void put_character(int index, char character, int field);
  void end_line();
  void scroll();

  TextCell cursor_;
  Colour foreground_ = Colour::kWhite;
  std::array<CellRecord, std::size_t{kTextRows} * kTextColumns> cells_;
};

}  // namespace veskara
