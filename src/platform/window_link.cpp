/*
 * Carries keys, clicks and requests from the window's thread to the simulation's thread, and
 * pictures back, under one mutex. A wait of the simulation hands over its picture and sleeps on
 * the condition variable; the input methods here change the fields under the lock and wake it, and
 * the wait then tests its own condition. Only the simulation's thread waits, so waking one is
 * enough.
 */
#include "platform/window_link.h"

#include <utility>

namespace veskara {

void WindowLink::hand_over(const Picture& picture) {
  picture_ = picture;
  picture_is_new_ = true;
  picture_wanted_ = false;
}

// The lock is held from the hand-over into the wait, so a key pressed on seeing the picture counts.
void WindowLink::show_and_wait(Lock& lock, const Picture& picture, auto done) {
  hand_over(picture);
  input_arrived_.wait(lock, [&] { return stop_requested_ || done(); });
  // The stop request wins even if `done` holds too.
  if (stop_requested_) throw Stopped{};
}

void WindowLink::take_answer(std::optional<Answer> answer) {
  // A key or click that gives no answer leaves the box open, so the wait goes on.
  if (!answer) return;
  answer_ = *answer;
  error_box_open_ = false;
}

void WindowLink::press_key(Key key) {
  const Lock lock(mutex_);
  if (error_box_open_) {
    take_answer(answer_of_key(key.character));
  } else if (paused_) {
    paused_ = false;
  } else {
    keys_.add(key);
    key_pressed_ = true;
  }
  input_arrived_.notify_one();
}

void WindowLink::press_pause() {
  const Lock lock(mutex_);
  if (!error_box_open_) paused_ = !paused_;
  input_arrived_.notify_one();
}

void WindowLink::click(Point point) {
  const Lock lock(mutex_);
  if (error_box_open_) take_answer(answer_of_click(point));
  input_arrived_.notify_one();
}

bool WindowLink::take_picture(Picture& picture) {
  const Lock lock(mutex_);
  if (picture_is_new_) picture = picture_;
  return std::exchange(picture_is_new_, false);
}

void WindowLink::request_stop() {
  const Lock lock(mutex_);
  // The flag is atomic, yet it is set under the lock: otherwise the change and its wake-up could
  // fall between a waiter's test and its sleep, and the waiter would sleep on.
  stop_requested_ = true;
  input_arrived_.notify_one();
}

void WindowLink::show(const Picture& picture) {
  const Lock lock(mutex_);
  hand_over(picture);
}

std::optional<Key> WindowLink::take_key() {
  const Lock lock(mutex_);
  return keys_.take_oldest();
}

Key WindowLink::wait_and_take_key(const Picture& picture) {
  Lock lock(mutex_);
  show_and_wait(lock, picture, [&] { return !keys_.empty(); });
  // The lock has been held since the wait saw a key, so there is one to take.
  return keys_.take_oldest().value();
}

void WindowLink::wait_for_key_press(const Picture& picture) {
  Lock lock(mutex_);
  key_pressed_ = false;
  show_and_wait(lock, picture, [&] { return key_pressed_; });
}

void WindowLink::wait_while_paused(const Picture& picture) {
  Lock lock(mutex_);
  show_and_wait(lock, picture, [&] { return !paused_; });
}

Answer WindowLink::wait_for_answer(const Picture& picture) {
  Lock lock(mutex_);
  error_box_open_ = true;
  show_and_wait(lock, picture, [&] { return !error_box_open_; });
  return answer_;
}

}  // namespace veskara
