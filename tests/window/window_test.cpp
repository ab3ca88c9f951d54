/*
 * Runs the built programs as child processes on a virtual display and checks them as a user would,
 * by their pixels, their exit status and their output. Since a program runs at its own pace, the
 * checks poll until a picture appears or comes to rest, or a limit passes. The launch itself waits
 * for a window that shows something, so that input does not come before there is a window to take
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "scenario/places.h"
#include "support/eventually.h"
#include "support/reading.h"
#include "window/desktop.h"
#include "window/process.h"

namespace veskara {
namespace {

using namespace std::chrono_literals;

// The command that starts `program` on `display`, whatever desktop the tests themselves run on.
std::vector<std::string> on_display(const std::string& display, const char* program) {
  // Only the slow unwinder finds SDL behind the libraries that it calls.
  const std::string leak_options =
      "LSAN_OPTIONS=fast_unwind_on_malloc=0:print_suppressions=0:"
      "suppressions='" LIBRARY_LEAKS "'";
  // env replaces itself with the program, so the process id stays the same and signals reach the
  // program itself.
  return {"env",
          "--unset=SDL_VIDEODRIVER",
          "--unset=WAYLAND_DISPLAY",
          "DISPLAY=" + display,
          leak_options,
          program};
}

// Holds a display and the program on it. The program is declared after the desktop and so
// destroyed first, while its display still runs.
class RealWindow : public testing::Test {
 protected:
  void launch(const char* path) {
    // emplace ends a former program first, so one test may launch several in turn.
    program.emplace(on_display(desktop.name(), path));
    EXPECT_EQ(desktop.await_window(), "Untitled");
  }

  void TearDown() override {
    if (HasFailure() && program) std::cerr << program->read_output();
  }

  bool shows(TextCell start, const std::string& text) {
    const int length = static_cast<int>(text.size());
    return eventually([&] { return read_text(desktop.look(), start, length) == text; });
  }

  bool changes_within(std::chrono::milliseconds limit) {
    const Picture before = desktop.look();
    return eventually([&] { return desktop.look() != before; }, limit);
  }

  // Waits for a picture that satisfies `condition` and stands still, and keeps it in `held`.
  bool comes_to_rest(auto condition) {
    return eventually([&] {
      held = desktop.look();
      // The last look catches a change between taking held and the first look of changes_within.
      return condition() && !changes_within(300ms) && desktop.look() == held;
    });
  }

  // The weather is new at every start, and may damage or black out characters of the panel. Those
  // that are left must be right.
  bool panel_shows(int row, std::string_view text) const {
    const std::string seen = read_text(held, {row, 64}, static_cast<int>(text.size()));
    const auto legible = [](char character) {
      return character != ' ' && character != kUnreadable;
    };
    // Damaged characters pass, so H~ur   23 matches Hour   23; two legible ones are asked for, or
    // a blank row would match anything.
    return std::ranges::count_if(seen, legible) >= 2 &&
           std::ranges::equal(seen, text, [&](char a, char b) { return a == b || !legible(a); });
  }

  // Both bounds count: 540 to 600 is 61 pixels.
  int count_held(Colour colour, int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        count += pixel_at(held, x, y) == colour ? 1 : 0;
      }
    }
    return count;
  }

  // A sanitizer takes its time at the exit, so the limit only tells an end from a hang.
  bool ends_cleanly() { return program->exit_status(20s) == 0; }

  Desktop desktop;
  std::optional<Process> program;
  Picture held{};
};

TEST_F(RealWindow, AJourneyFromDecemberThroughARestartToTheClose) {
  using enum Colour;
  launch(VESKARA);
  ASSERT_TRUE(shows({1, 1}, "month?   ? "));
  desktop.tap({"1", "2", "Return"});

  // The first wait of the year's end shows the last pass of hour 23.
  ASSERT_TRUE(comes_to_rest([&] { return panel_shows(14, "Day    30"); }));
  EXPECT_TRUE(panel_shows(2, "Veskara"));
  EXPECT_TRUE(panel_shows(13, "Hour   23"));
  EXPECT_TRUE(panel_shows(15, "Month  12"));
  EXPECT_GT(count_held(kLightGrey, 500, 0, 500, 479), 400) << "the divider";
  EXPECT_GT(count_held(kWhite, 0, 30, 499, 215), 200) << "the coast and the places";
  EXPECT_GT(61 * 61 - count_held(kBlack, 540, 370, 600, 430), 300) << "the pictogram";

  desktop.tap({"Shift_L"});
  EXPECT_FALSE(changes_within(300ms)) << "a modifier alone is no key";

  // The key ends the wait as well as choosing the mode, so the next picture at rest is that of
  // hour 24.
  desktop.tap({"a"});
  ASSERT_TRUE(comes_to_rest([&] {
    return panel_shows(13, "Hour   24") && count_held(kDarkGrey, 0, 160, 499, 479) > 100;
  })) << "weak cells as dots at sea";

  desktop.tap({"z"});
  ASSERT_TRUE(comes_to_rest([&] {
    return std::ranges::any_of(kPlaces.slots, [&](const Place& place) {
      return read_text(held, place.text_cell, 3).find_first_of("0123456789") != std::string::npos;
    });
  })) << "temperatures on the map";

  desktop.tap({"n"});
  ASSERT_TRUE(shows({24, 1}, "month?   ? "));
  // From so early a month, no year's end gets in the way.
  desktop.tap({"minus", "1", "e", "9", "KP_Enter"});
  // Neighbouring floats near -1e9 lie 64 apart, so adding 1 is lost and the month stays far from
  // 12; the +09 is its exponent.
  ASSERT_TRUE(shows({15, 73}, "+09"));

  desktop.tap({"Pause"});
  ASSERT_TRUE(comes_to_rest([] { return true; }));
  EXPECT_FALSE(changes_within(700ms)) << "a tap on Pause does not repeat";
  desktop.tap({"n"});  // It resumes, and does not restart.
  // A restart would stop at the prompt, which stands still; five changes show that the passes go
  // on.
  for (int frame = 0; frame < 5; ++frame) {
    ASSERT_TRUE(changes_within(60s));
  }

  desktop.close_window();
  EXPECT_TRUE(ends_cleanly());
}

TEST_F(RealWindow, ThePromptEchoesTypingAndSurvivesBeingCovered) {
  launch(VESKARA);
  // The ~ stands for a mark after the text that matches no glyph; it moves along as text is typed.
  ASSERT_TRUE(shows({1, 1}, "month?   ? ~ "));
  // x and Left add nothing, and BackSpace takes the 5 back, which leaves "1." before the 7.
  desktop.tap({"1", "x", "Left", "period", "5", "BackSpace", "KP_7"});
  ASSERT_TRUE(shows({1, 1}, "month?   ? 1.7~ "));
  desktop.cover_and_uncover_window();
  ASSERT_TRUE(shows({1, 1}, "month?   ? 1.7~ "));
  EXPECT_FALSE(changes_within(700ms)) << "a released key does not repeat";

  desktop.hold_key("3");
  // The prompt fills 11 columns, so typed text starts at 12.
  EXPECT_TRUE(shows({1, 12}, "1.7333")) << "a held key repeats";
  desktop.release_key("3");
  desktop.close_window();
  EXPECT_TRUE(ends_cleanly());
}

TEST_F(RealWindow, SignalsAndTheBreakKeyEndTheProgram) {
  for (const auto& stop : std::initializer_list<std::function<void()>>{
           [&] { program->send_signal(SIGINT); },
           [&] { program->send_signal(SIGTERM); },
           [&] {
             desktop.hold_key("Control_L");
             desktop.tap({"Pause"});
           },
       }) {
    launch(VESKARA);
    stop();
    EXPECT_TRUE(ends_cleanly());
  }
}

TEST_F(RealWindow, ASignalEndsTheProgramEvenWhileItsDisplayHangs) {
  launch(VESKARA);
  desktop.server().send_signal(SIGSTOP);
  program->send_signal(SIGTERM);
  EXPECT_TRUE(ends_cleanly());
  // The server must run again before teardown, where closing the connection waits for its answer.
  desktop.server().send_signal(SIGCONT);
}

TEST_F(RealWindow, TheErrorBoxIsAnsweredByAClick) {
  launch(FAILING_PROGRAM);
  ASSERT_TRUE(shows({18, 33}, "Yes"));
  desktop.click(268, 280);
  ASSERT_TRUE(shows({1, 1}, "went on"));
  EXPECT_TRUE(shows({18, 33}, "   "));

  // The key ends wait_for_key, and the next round of the loop raises the error again.
  desktop.tap({"space"});
  ASSERT_TRUE(shows({18, 46}, "No"));
  desktop.click(368, 280);
  EXPECT_TRUE(ends_cleanly());
}

TEST(NoDisplay, IsReportedInOneLine) {
  for (const char* display : {"", ":65000"}) {
    Process program(on_display(display, VESKARA));
    EXPECT_EQ(program.exit_status(20s), EXIT_FAILURE);
    // Compared whole, and after the exit, so any further output would fail the test.
    EXPECT_EQ(program.read_output(),
              "veskara: no display: start it from a graphical desktop, or check DISPLAY\n");
  }
}

}  // namespace
}  // namespace veskara
