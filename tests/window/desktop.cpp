/*
 * Starts a virtual X server, connects to it as a client beside the program under test, and plays
 * the user there: it finds the program's window, sends it keys, clicks and a close request, and
 * reads its pixels back as palette colours. await_window must come before the other calls on the
 * window, since it sets the handle that they use.
 */
#include "window/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <span>
#include <sstream>
#include <stdexcept>

#include "support/eventually.h"

namespace veskara {

struct Desktop::Connection {
  Display* display = nullptr;
  Window window = None;

  // Looks only at the root's direct children. These come in stacking order from the bottom, so of
  // several that fit the topmost wins. Attributes start zeroed, so a window that has vanished
  // counts as unmapped and is passed over.
  Window find_window() const {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    Window found = None;
    for (const Window child : std::span(children, count)) {
      XWindowAttributes attributes{};
      XGetWindowAttributes(display, child, &attributes);
      if (attributes.map_state == IsViewable && attributes.width == kPageWidth &&
          attributes.height == kPageHeight) {
        found = child;
      }
    }
    XFree(children);
    return found;
  }

  void send_key(const char* key, Bool pressed) const {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, XStringToKeysym(key)), pressed, 0);
    // Returns only once the server has handled the event, so a later look cannot overtake the key.
    XSync(display, False);
  }
};

Desktop::Desktop()
    : server_({XVFB, "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp",
               "-extension", "GLX"}),
      x_(std::make_unique<Connection>()) {
  // Once it is ready, the server writes the number of the display on a line of its own.
  const bool ready = eventually([&] {
    std::istringstream output(server_.read_output());
    // A last line without its newline sets eof and is left for the next try, so a half-written 9
    // is not taken for display 99.
    for (std::string line; std::getline(output, line) && !output.eof();) {
      if (line.find_first_not_of("0123456789") == std::string::npos) name_ += line;
    }
    return name_ != ":";
  });
  if (ready) x_->display = XOpenDisplay(name_.c_str());
  // The throw leaves the destructor uncalled, so no null display is closed, while server_ still
  // ends its process.
  if (x_->display == nullptr) throw std::runtime_error("no Xvfb: " + server_.read_output());
  // A window may vanish between two requests; that shows as a failed look, not as a crash.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

// The body runs before the members go, so the connection closes while the server is still there to
// answer.
Desktop::~Desktop() { XCloseDisplay(x_->display); }

std::string Desktop::await_window() {
  // SDL may replace its first window, so the right one is the one that shows something.
  const bool found = eventually([&] {
    x_->window = x_->find_window();
    return x_->window != None && std::ranges::count(look(), Colour::kWhite) > 0;
  });
  if (!found) throw std::runtime_error("no window opened");
  // Fake keys go to the window that has the focus, and Desktop starts no window manager that would
  // give it.
  XWarpPointer(x_->display, None, x_->window, 0, 0, 0, 0, 1, 1);
  XSetInputFocus(x_->display, x_->window, RevertToPointerRoot, CurrentTime);

  XTextProperty caption{};
  if (XGetWMName(x_->display, x_->window, &caption) == 0) return "";
  std::string text(caption.value, caption.value + caption.nitems);
  XFree(caption.value);
  return text;
}

void Desktop::hold_key(const char* key) { x_->send_key(key, True); }

void Desktop::release_key(const char* key) { x_->send_key(key, False); }

void Desktop::tap(std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    hold_key(key);
    release_key(key);
  }
}

void Desktop::click(int x, int y) {
  XWarpPointer(x_->display, None, x_->window, 0, 0, 0, 0, x, y);
  XTestFakeButtonEvent(x_->display, Button1, True, 0);
  XTestFakeButtonEvent(x_->display, Button1, False, 0);
  XSync(x_->display, False);
}

void Desktop::cover_and_uncover_window() {
  const Window cover = XCreateSimpleWindow(x_->display, DefaultRootWindow(x_->display), 0, 0, 800,
                                           600, 0, 0, 0x123456);
  XMapRaised(x_->display, cover);
  XDestroyWindow(x_->display, cover);
  XSync(x_->display, False);
}

void Desktop::close_window() {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = x_->window;
  event.xclient.message_type = XInternAtom(x_->display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(x_->display, "WM_DELETE_WINDOW", False));
  XSendEvent(x_->display, x_->window, False, NoEventMask, &event);
  XSync(x_->display, False);
}

Picture Desktop::look() {
  Picture picture{};
  XImage* const image =
      XGetImage(x_->display, x_->window, 0, 0, kPageWidth, kPageHeight, AllPlanes, ZPixmap);
  // No image comes when the window is gone or cannot be read; the zeroed picture lets a waiting
  // caller try again.
  if (image == nullptr) return picture;
  for (int i = 0; i < kPageWidth * kPageHeight; ++i) {
    const auto rgb = XGetPixel(image, i % kPageWidth, i / kPageWidth) & 0xFFFFFF;
    // The place in the palette is the colour's value: a match at index 3 gives Colour 3.
    picture[i] = static_cast<Colour>(std::ranges::find(kPalette, rgb) - kPalette.begin());
  }
  XDestroyImage(image);
  return picture;
}

}  // namespace veskara
