#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/page.h"
#include "window/process.h"

namespace veskara {

/// A virtual X display of its own, and a user's hands and eyes on the one window that opens there.
class Desktop {
 public:
  Desktop();
  ~Desktop();

  /// The value for DISPLAY.
  const std::string& name() const { return name_; }

  const Process& server() const { return server_; }

  /// Waits for a window of the page's size, gives it the focus and tells its caption.
  std::string await_window();

  /// Keys go by their X names: "a", "Return", "KP_7".
  void hold_key(const char* key);
  void release_key(const char* key);
  void tap(std::initializer_list<const char*> keys);

  void click(int x, int y);
  void cover_and_uncover_window();
  /// Asks the window to close, as a window manager does.
  void close_window();

  /// The window's pixels. One that is not of the palette gives a value that is no colour.
  Picture look();

 private:
  struct Connection;  // Keeps Xlib's many macros out of the tests.

  Process server_;
  std::string name_ = ":";
  std::unique_ptr<Connection> x_;
};

}  // namespace veskara
