/*
 * Draws the Yes/No box for a run-time error, and turns a click or a key into an answer. Drawing
 * and answering both read kButtons, so a button that is moved there is also hit at its new place.
 * Frame turns the text cells into pixels for both uses.
 */
#include "platform/error_box.h"

#include <array>
#include <string>
#include <string_view>

namespace veskara {
namespace {

// A frame around some cells of one or more text rows.
struct Frame {
  TextCell first;
  TextCell last;

  static constexpr Point kMargin{8, 5};

  Point top_left() const { return corner_of(first) - kMargin; }
  // corner_of() gives a cell's top left corner, so the far edge of the last cell is the corner of
  // the cell diagonally after it.
  Point bottom_right() const { return corner_of({last.row + 1, last.column + 1}) + kMargin; }

  // The edges count as inside, so a click on the white outline hits the button.
  bool contains(Point point) const {
    return top_left().x <= point.x && point.x <= bottom_right().x &&  //
           top_left().y <= point.y && point.y <= bottom_right().y;
  }

  // Rows and columns count from 1, so cell {1, 1} has its corner at pixel (0, 0).
  static Point corner_of(TextCell cell) {
    return {static_cast<float>((cell.column - 1) * kGlyphWidth),
            static_cast<float>((cell.row - 1) * kGlyphHeight)};
  }
};

struct Button {
  Answer answer;
  std::string_view label;
  std::string_view keys;
  Frame frame;
};

constexpr Frame kBox{{11, 26}, {19, 55}};
constexpr Frame kCaptionBar{{11, 26}, {11, 55}};
// The blanks centre the labels: "  Yes" starts in the first of 7 columns and leaves two free on
// either side of the word.
constexpr std::array kButtons{
    Button{Answer::kYes, "  Yes", "Yy", {{18, 31}, {18, 37}}},
    Button{Answer::kNo, "  No", "Nn", {{18, 44}, {18, 49}}},
};

// The outline comes second, since the fill would cover it.
void draw_frame(const Frame& frame, Page& page) {
  page.draw_line(frame.top_left(), frame.bottom_right(), Colour::kBlack, BoxType::kFilled);
  page.draw_line(frame.top_left(), frame.bottom_right(), Colour::kWhite, BoxType::kOutline);
}

void print_at(TextCell cell, std::string_view text, Screen& screen) {
  screen.locate_cursor(cell);
  screen.print_text(text, LineEnd::kNo);
}

}  // namespace

// Changes the colour and the cursor as well as the picture, which is why Console::report() hands
// it a copy of the screen. The large frame has to be drawn first, because its fill would wipe out
// the caption bar, the text and the buttons.
void draw_error_box(const RunTimeError& error, int line, Screen& screen) {
  draw_frame(kBox, screen);
  draw_frame(kCaptionBar, screen);
  screen.set_colour(Colour::kYellow);
  print_at(kCaptionBar.first, "Unhandled Error #" + std::to_string(error.number), screen);

  screen.set_colour(Colour::kWhite);
  print_at({13, kBox.first.column}, "Line: " + std::to_string(line), screen);
  print_at({14, kBox.first.column}, error.message, screen);
  print_at({15, kBox.first.column}, "Continue?", screen);

  for (const Button& button : kButtons) {
    draw_frame(button.frame, screen);
    print_at(button.frame.first, button.label, screen);
  }
}

std::optional<Answer> answer_of_click(Point point) {
  for (const Button& button : kButtons) {
    if (button.frame.contains(point)) return button.answer;
  }
  return std::nullopt;
}

std::optional<Answer> answer_of_key(char character) {
  for (const Button& button : kButtons) {
    // An extended key arrives as a NUL character, which is in neither list and so gives no answer.
    if (button.keys.find(character) != std::string_view::npos) return button.answer;
  }
  return std::nullopt;
}

}  // namespace veskara
