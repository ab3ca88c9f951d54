#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <thread>

#include "simulation/simulation.h"
#include "support/console_fixture.h"
#include "support/reading.h"

namespace veskara {
namespace {

// Hammers the real loop from the window's side. It is at its sharpest under the sanitizers.
// The keys are the same every time, but the passes in which they land depend on the threads.
class KeyStorm : public ConsoleFixture {
 protected:
  int below(int limit) { return static_cast<int>(chance_() % limit); }

  // Any key but Y, which would dismiss an error box before it was seen.
  Key any_key() {
    const char character = below(8) == 0 ? '\0' : static_cast<char>(below(256));
    const bool yes = character == 'y' || character == 'Y';
    return {yes ? 'p' : character, static_cast<std::uint8_t>(below(256))};
  }

  // Each key is followed by a picture: from a wait, or from the pass that was asked for one.
  void type(Key key) {
    if (HasFailure()) return;
    link.press_key(key);
    link.ask_for_picture();
    ASSERT_TRUE(next_picture()) << "The program hangs or has ended.";
    ASSERT_NE(read_text(shown, {11, 26}, 9), "Unhandled");
  }

  void type(const std::string& text) {
    for (const char character : text) {
      type(Key{character});
    }
  }

  std::string rubbish() {
    constexpr std::string_view kCharacters = "0123456789+-.eE\b\b x";
    std::string text(below(40), ' ');
    for (char& character : text) {
      character = kCharacters[below(kCharacters.size())];
    }
    return text;
  }

 private:
  std::mt19937 chance_{2026};
};

TEST_F(KeyStorm, BreaksNothing) {
  const std::array<std::string, 8> months{"7",
                                          "12",
                                          "1e38",
                                          "-3.4e38",
                                          "1e-45",
                                          "0.001",
                                          std::string(300, '9'),
                                          "." + std::string(300, '1')};
  start([&] { Simulation(link, 777).run(); });

  for (int round = 0; round < 48; ++round) {
    type(round % 2 == 0 ? months[round / 2 % months.size()] : rubbish());
    type("\r");
    for (int key = 0; key < 100; ++key) {
      type(any_key());
    }
    type("\ry");

    for (int key = below(40); key > 0; --key) {
      link.press_key(any_key());
    }
    link.press_pause();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    link.press_key(any_key());
    type(std::string(20, '\r').append("n"));
  }

  link.request_stop();
  ASSERT_TRUE(finishes());
  EXPECT_THROW(running.get(), Stopped);
}

}  // namespace
}  // namespace veskara
