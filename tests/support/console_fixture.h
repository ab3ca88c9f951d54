#pragma once

#include <gtest/gtest.h>

#include <future>

#include "platform/console.h"
#include "support/eventually.h"
#include "support/typist.h"

namespace veskara {

/// A screen and a console, with the test in the place of the window.
class ConsoleFixture : public testing::Test, public Typist {
 protected:
  ~ConsoleFixture() override { link.request_stop(); }

  /// Runs `work` on a thread of its own, as the simulation runs.
  void start(auto work) {
    link.take_picture(shown);
    running = std::async(std::launch::async, work);
  }

  /// Takes the next picture into `shown`. Unless one was asked for, it means that a wait has begun.
  bool next_picture() {
    return eventually([&] { return link.take_picture(shown); });
  }

  bool finishes() { return finishes_within(std::chrono::seconds(60)); }
  bool keeps_waiting() { return !finishes_within(std::chrono::milliseconds(50)); }

  Screen screen;
  Console console{screen, link};
  std::future<void> running;

 private:
  bool finishes_within(std::chrono::milliseconds limit) {
    return running.wait_for(limit) == std::future_status::ready;
  }
};

}  // namespace veskara
