#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <optional>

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
  return {"env",
          "--unset=SDL_VIDEODRIVER",
          "--unset=WAYLAND_DISPLAY",
          "DISPLAY=" + display,
          leak_options,
          program};
}

class RealWindow : public testing::Test {
 protected:
  void launch(const char* path) {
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

  // A sanitizer takes its time at the exit, so the limit only tells an end from a hang.
  bool ends_cleanly() { return program->exit_status(20s) == 0; }

  Desktop desktop;
  std::optional<Process> program;
};

TEST_F(RealWindow, ThePromptEchoesTypingAndSurvivesBeingCovered) {
  launch(VESKARA);
  ASSERT_TRUE(shows({1, 1}, "month?   ? ~ "));
  desktop.tap({"1", "x", "Left", "period", "5", "BackSpace", "KP_7"});
  ASSERT_TRUE(shows({1, 1}, "month?   ? 1.7~ "));
  desktop.cover_and_uncover_window();
  ASSERT_TRUE(shows({1, 1}, "month?   ? 1.7~ "));

  desktop.hold_key("3");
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

TEST_F(RealWindow, TheErrorBoxIsAnsweredByAClick) {
  launch(FAILING_PROGRAM);
  ASSERT_TRUE(shows({18, 33}, "Yes"));
  desktop.click(268, 280);
  ASSERT_TRUE(shows({1, 1}, "went on"));
  EXPECT_TRUE(shows({18, 33}, "   "));

  desktop.tap({"space"});
  ASSERT_TRUE(shows({18, 46}, "No"));
  desktop.click(368, 280);
  EXPECT_TRUE(ends_cleanly());
}

TEST(NoDisplay, IsReportedInOneLine) {
  for (const char* display : {"", ":65000"}) {
    Process program(on_display(display, VESKARA));
    EXPECT_EQ(program.exit_status(20s), EXIT_FAILURE);
    EXPECT_EQ(program.read_output(),
              "veskara: no display: start it from a graphical desktop, or check DISPLAY\n");
  }
}

}  // namespace
}  // namespace veskara
