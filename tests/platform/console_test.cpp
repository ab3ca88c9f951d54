/*
 * Plays the window's part against a console: keys, pauses, clicks and stop requests go in through
 * the link, and pictures come back through it. A call that blocks is handed to start(), so the
 * test can look at the picture, prove that the call still waits, and then release it. What the
 * call threw comes out of running.get().
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/table.h"
#include "support/console_fixture.h"
#include "support/reading.h"

namespace veskara {
namespace {

using ConsoleKeys = ConsoleFixture;

void failing_step() { check_subscript(1, 1); }

// The extended key takes one of the fifteen places, so of the seventeen letters only a to n fit.
// Reads from the empty buffer add nothing to the string.
TEST_F(ConsoleKeys, FifteenKeysWaitInOrderAndTheRestAreDropped) {
  link.press_key({'\0', 72});
  press("abcdefghijklmnopq");
  EXPECT_EQ(console.read_key(), (std::string{'\0', 72}));
  std::string read;
  for (int i = 0; i < 20; ++i) {
    read += console.read_key();
  }
  EXPECT_EQ(read, "abcdefghijklmn");
}

// The "a" was typed before the wait began, so it must not end it; "b" does, and both are still
// there to read.
TEST_F(ConsoleKeys, OnlyANewKeyEndsAWaitAndItStaysInTheBuffer) {
  press("a");
  start([&] { console.wait_for_key(); });
  ASSERT_TRUE(next_picture());
  EXPECT_TRUE(keeps_waiting());
  press("b");
  ASSERT_TRUE(finishes());
  EXPECT_EQ(console.read_key(), "a");
  EXPECT_EQ(console.read_key(), "b");
}

TEST_F(ConsoleKeys, ThePictureIsCopiedOnlyWhenAskedFor) {
  screen.print_text("new", LineEnd::kNo);
  console.read_key();
  EXPECT_FALSE(link.take_picture(shown));
  link.ask_for_picture();
  console.read_key();
  EXPECT_TRUE(link.take_picture(shown));
  EXPECT_TRUE(shown == screen.picture());
  console.read_key();
  EXPECT_FALSE(link.take_picture(shown));
}

// The first backspace finds nothing to erase and x is refused. The three later ones take away 4, 3
// and 2, the last from the row above, and 5 then makes 15. The prompt reads back from row 28
// because the wrap scrolled the page.
TEST_F(ConsoleKeys, BackspaceCrossesAWrappedLineAndStopsAtThePrompt) {
  screen.locate_cursor({29, 77});
  screen.print_text("? ", LineEnd::kNo);
  float number = 0;
  press("\b12x34\b\b\b5");
  start([&] { number = console.input_number(); });
  EXPECT_TRUE(eventually([&] {
    link.take_picture(shown);
    return read_text(shown, {28, 77}, 4) + read_text(shown, {29, 1}, 2) == "? 15~ ";
  }));

  press("\r");
  ASSERT_TRUE(finishes());
  EXPECT_EQ(number, 15);
  EXPECT_EQ(screen.cursor(), (TextCell{29, 1}));
  EXPECT_EQ(read_text(screen.picture(), {29, 1}, 2), "  ");
}

// The pause takes hold only in check_stop_request(). A second pause ends it as well as a key does,
// and in both cases the buffer is empty afterwards.
TEST_F(ConsoleKeys, PauseHoldsUntilTheNextKeyAndSwallowsIt) {
  for (const auto& resume :
       {std::function([&] { press("n"); }), std::function([&] { link.press_pause(); })}) {
    link.press_pause();
    start([&] { console.check_stop_request(); });
    ASSERT_TRUE(next_picture());
    EXPECT_TRUE(keeps_waiting());
    resume();
    ASSERT_TRUE(finishes());
    EXPECT_EQ(console.read_key(), "");
  }
}

TEST_F(ConsoleKeys, AnErrorAbandonsItsStepAndYesGoesOnWithThePageAsItWas) {
  bool step_completed = false;
  const auto step = [&] {
    failing_step();
    step_completed = true;
  };
  start([&] { console.step(step, 17); });
  ASSERT_TRUE(next_picture());
  EXPECT_EQ(read_text(shown, {11, 26}, 19), "Unhandled Error #9 ");
  EXPECT_EQ(read_text(shown, {13, 26}, 9), "Line: 17 ");
  EXPECT_EQ(read_text(shown, {14, 26}, 22), "Subscript out of range");
  EXPECT_EQ(read_text(shown, {15, 26}, 9), "Continue?");

  // Neither another key nor a click answers the box, and neither may be left in the buffer once Y
  // has closed it.
  press("q");
  link.click({5, 5});
  EXPECT_TRUE(keeps_waiting());
  press("Y");
  ASSERT_TRUE(finishes());
  EXPECT_NO_THROW(running.get());
  EXPECT_FALSE(step_completed);
  EXPECT_EQ(console.read_key(), "");
  ASSERT_TRUE(next_picture());
  EXPECT_EQ(count_of(shown, Colour::kBlack), kPageWidth * kPageHeight);
}

TEST_F(ConsoleKeys, NoInTheErrorBoxEndsTheProgram) {
  start([&] { console.step(failing_step); });
  ASSERT_TRUE(next_picture());
  press("n");
  ASSERT_TRUE(finishes());
  EXPECT_THROW(running.get(), Stopped);
}

TEST(StopRequest, EndsEveryWait) {
  using Wait = void (*)(Console&, WindowLink&);
  for (const Wait wait : std::initializer_list<Wait>{
           [](Console&console, WindowLink&) { console.wait_for_key(); },
           [](Console&console, WindowLink&) { console.input_number(); },
           [](Console&console, WindowLink&) { console.step(failing_step); },
           [](Console&console, WindowLink&link) { console.step([&] { link.press_pause(); }); },
       }) {
    Screen screen;
    WindowLink link;
    Console console(screen, link);
    // Declared last, so it is joined before the link and the screen that it uses are destroyed.
    const std::jthread window([&] {
      Picture shown;
      // The picture shows that the wait has begun. An EXPECT goes on after a failure, so the stop
      // is still requested and the wait cannot hang the test.
      EXPECT_TRUE(eventually([&] { return link.take_picture(shown); }));
      link.request_stop();
    });
    EXPECT_THROW(wait(console, link), Stopped);
  }
}

}  // namespace
}  // namespace veskara
