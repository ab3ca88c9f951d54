/*
 * Prints text and reads it back from the pixels, so that glyphs, colours, wrapping, scrolling and
 * cursor are checked together. In the strings read back, "~" stands for a cell that is no plain
 * character. Fields differ from printed text in that they remember what they drew and erase it on
 * the next print.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include "support/reading.h"

namespace veskara {
namespace {

class ScreenText : public testing::Test {
 protected:
  void print_at(TextCell cell, std::string_view text, LineEnd line_end = LineEnd::kNo) {
    screen.locate_cursor(cell);
    screen.print_text(text, line_end);
  }
  std::string read(TextCell start, int length) {
    return read_text(screen.picture(), start, length);
  }

  Screen screen;
};

TEST(Font, FindsCodePage437ThroughUnicodeAndLeavesWhatItLacksBlank) {
  Glyph full_block;
  full_block.fill(0xFF);
  EXPECT_EQ(glyph_of('\xDB'), full_block);
  EXPECT_EQ(glyph_of('\0'), Glyph{});
  EXPECT_GT(glyph_of('L')[5], 0x0F) << "the stem of an L is on the left, in the high bits";
}

TEST_F(ScreenText, CharactersAreOpaqueAndInTheForegroundColour) {
  screen.draw_line({0, 0}, {639, 479}, Colour::kWhite, BoxType::kFilled);
  screen.set_colour(Colour::kCyan);
  print_at({2, 3}, "A b");
  // The blank between the letters has painted its own black cell over the white, while the cells
  // on both sides are untouched.
  EXPECT_EQ(read({2, 2}, 5), "~A b~");
  EXPECT_EQ(ink_at(screen.picture(), {2, 3}), Colour::kCyan);
}

TEST_F(ScreenText, ATextThatDoesNotFitMovesToTheNextRowWhole) {
  print_at({5, 78}, "abcd");
  EXPECT_EQ(read({5, 78}, 3), "   ");
  EXPECT_EQ(read({6, 1}, 4), "abcd");

  // These 82 characters fit no row, so they break after column 80 instead of moving down whole.
  print_at({10, 1}, std::string(80, 'x') + "yz");
  EXPECT_EQ(read({10, 79}, 2) + read({11, 1}, 3), "xxyz ");
}

// After column 80 is filled, the line end and the wrap must count as one break, or a row would be
// left empty.
TEST_F(ScreenText, AFullRowBreaksOnlyOnce) {
  print_at({5, 78}, "abc", LineEnd::kYes);
  EXPECT_EQ(screen.cursor(), (TextCell{6, 1}));

  print_at({7, 78}, "abc");
  screen.print_text("d", LineEnd::kNo);
  EXPECT_EQ(read({7, 78}, 3) + read({8, 1}, 1), "abcd");
}

TEST_F(ScreenText, ScrollingSparesTheBottomRow) {
  print_at({2, 1}, "second");
  print_at({30, 1}, "bottom");
  print_at({29, 1}, "latest", LineEnd::kYes);
  EXPECT_EQ(read({1, 1}, 6), "second");
  EXPECT_EQ(read({28, 1}, 6) + read({29, 1}, 6) + read({30, 1}, 6), "latest      bottom");
  EXPECT_EQ(screen.cursor(), (TextCell{29, 1}));
}

// The x took the place of the field's 6, so that cell is no longer the field's to erase. Its own
// column 8 held a blank, so the red line there survives too.
TEST_F(ScreenText, AFieldErasesItsOwnOldCharactersAndNothingElse) {
  screen.print_field({3, 1}, {"1234567 "});
  screen.print_field({3, 6}, {"x"});
  screen.draw_line({60, 32}, {60, 47}, Colour::kRed, BoxType::kLine);
  screen.print_field({3, 1}, {"9 "});
  EXPECT_EQ(read({3, 1}, 8), "9    x ~");
  EXPECT_EQ(screen.cursor(), (TextCell{4, 1}));
}

TEST_F(ScreenText, AFieldLeavesNothingBehindWhenItStartsOrStopsWrapping) {
  screen.print_field({3, 75}, {"1 ", "234 "});
  // Four cells are left after "1 ", so the five characters of "5678 " move to row 4 and the old
  // 234 must go. The next print moves back up and must clear row 4.
  screen.print_field({3, 75}, {"1 ", "5678 "});
  EXPECT_EQ(read({3, 75}, 6) + read({4, 1}, 4), "1     5678");
  screen.print_field({3, 75}, {"1 ", "9 "});
  EXPECT_EQ(read({3, 75}, 6) + read({4, 1}, 4), "1 9       ");
}

}  // namespace
}  // namespace veskara
