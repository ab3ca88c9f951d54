#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "platform/error_box.h"
#include "platform/keyboard.h"
#include "platform/page.h"

namespace veskara {

/// Thrown on the simulation's thread to end it, from wherever it is.
struct Stopped {};

/// All that the window's thread and the simulation's thread share: input goes one way, and copies
/// of the picture go the other. The page itself is never shared, so drawing takes no lock.
class WindowLink {
 public:
  // For the window.

  void press_key(Key key);
  /// Holds the simulation until the next key, which may be Pause again and is not passed on.
  void press_pause();
  void click(Point point);
  /// Asks a running simulation for a picture. One that starts to wait hands it over unasked.
  void ask_for_picture() { picture_wanted_ = true; }
  /// Copies the newest picture into `picture`, unless it has been taken before.
  bool take_picture(Picture& picture);

  // For both.

  void request_stop();
  bool stop_requested() const { return stop_requested_; }

  // For the simulation. Each wait shows `picture`, and throws Stopped at the stop request.

  bool paused() const { return paused_; }
  bool picture_wanted() const { return picture_wanted_; }
  void show(const Picture& picture);
  std::optional<Key> take_key();
  /// Takes the oldest key, waiting for one if there is none.
  Key wait_and_take_key(const Picture& picture);
  /// Waits for a key pressed from now on, and leaves it in the buffer.
  void wait_for_key_press(const Picture& picture);
  void wait_while_paused(const Picture& picture);
  /// Waits for a button of the error box, which meanwhile takes all input.
  Answer wait_for_answer(const Picture& picture);

 private:
  using Lock = std::unique_lock<std::mutex>;

  void hand_over(const Picture& picture);
  void show_and_wait(Lock& lock, const Picture& picture, auto done);
  void take_answer(std::optional<Answer> answer);

  std::mutex mutex_;
  std::condition_variable input_arrived_;

  TypeAheadBuffer keys_;
  bool key_pressed_ = false;
  bool error_box_open_ = false;
  Answer answer_ = Answer::kNo;
  Picture picture_{};
  bool picture_is_new_ = false;

  // Read between steps without the lock.
  std::atomic<bool> stop_requested_ = false;
  std::atomic<bool> paused_ = false;
  std::atomic<bool> picture_wanted_ = false;
};

}  // namespace veskara
