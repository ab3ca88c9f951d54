#include "platform/window.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace veskara {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kPollInterval = 10ms;
constexpr auto kFrameInterval = 33ms;
constexpr auto kRepeatDelay = 500ms;
constexpr auto kRepeatInterval = 30ms;
constexpr auto kTimeToStop = 700ms;
constexpr std::array kStopSignals{SIGINT, SIGTERM};

// The signals are blocked and so stay pending, where the window's loop finds them. That loop may be
// stuck on a display that has stopped answering, so a watchdog gives it only so long.
void watch_stop_signals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : kStopSignals) {
    sigaddset(&signals, signal);
  }
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  std::thread([signals] {
    int signal = 0;
    sigwait(&signals, &signal);
    kill(getpid(), signal);  // Makes it pending again.
    std::this_thread::sleep_for(kTimeToStop);
    std::_Exit(EXIT_SUCCESS);
  }).detach();
}

bool stop_signal_arrived() {
  sigset_t pending;
  sigpending(&pending);
  return std::ranges::any_of(kStopSignals,
                             [&](int signal) { return sigismember(&pending, signal) == 1; });
}

bool is_set(const char* variable) {
  const char* const value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// SDL connects twice, and an X server with no other client resets in between and may turn it away.
bool start_video() {
  for (int attempt = 0; attempt < 8; ++attempt) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // Or, over SDL 2, the next attempt claims success.
    std::this_thread::sleep_for(25ms);
  }
  return false;
}

bool start_video_with(const char* driver) {
  setenv("SDL_VIDEODRIVER", driver, 1);
  return start_video();
}

// Left to itself and finding no display, SDL would take over the terminal or run on unseen. So
// unless the user names a driver, only those of a desktop are tried.
bool start_video_on_desktop() {
  return (is_set("DISPLAY") && start_video_with("x11")) ||
         (is_set("WAYLAND_DISPLAY") && start_video_with("wayland"));
}

bool is_modifier(SDLKey symbol) { return SDLK_NUMLOCK <= symbol && symbol <= SDLK_COMPOSE; }

// The ASCII character of a key, or NUL for an extended key.
char character_of(const SDL_keysym& key) {
  if (SDLK_KP0 <= key.sym && key.sym <= SDLK_KP9) {
    return static_cast<char>('0' + key.sym - SDLK_KP0);
  }
  if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) return kEnter;
  if (key.sym == SDLK_BACKSPACE) return kBackspace;
  return key.unicode < 0x80 ? static_cast<char>(key.unicode) : '\0';
}

// SDL's video system, for as long as the object lives.
class Video {
 public:
  Video() {
    const bool driver_chosen = is_set("SDL_VIDEODRIVER");
    if (driver_chosen ? start_video() : start_video_on_desktop()) return;
    throw std::runtime_error(
        driver_chosen ? "no display: SDL_VIDEODRIVER names a driver that does not start"
                      : "no display: start it from a graphical desktop, or check DISPLAY");
  }
  ~Video() { SDL_Quit(); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

class Window {
 public:
  explicit Window(WindowLink& link) : link_(link) {
    SDL_WM_SetCaption("Untitled", "Untitled");
    surface_ = SDL_SetVideoMode(kPageWidth, kPageHeight, 8, SDL_SWSURFACE);
    if (surface_ == nullptr) {
      throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    }
    set_palette();
    SDL_EnableUNICODE(1);
  }

  void serve_until_stopped() {
    Clock::rep last_frame = 0;
    while (!link_.stop_requested()) {
      for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        handle(event);
      }
      repeat_held_key();
      if (stop_signal_arrived()) link_.request_stop();
      if (link_.take_picture(picture_)) redraw();

      const Clock::rep frame = Clock::now().time_since_epoch() / kFrameInterval;
      if (frame != last_frame) link_.ask_for_picture();
      last_frame = frame;
      std::this_thread::sleep_for(kPollInterval);
    }
  }

 private:
  void set_palette() {
    std::array<SDL_Color, kPalette.size()> colours{};
    std::ranges::transform(kPalette, colours.begin(), [](std::uint32_t rgb) {
      return SDL_Color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                       static_cast<Uint8>(rgb), 0};
    });
    SDL_SetColors(surface_, colours.data(), 0, colours.size());
  }

  void redraw() {
    if (SDL_LockSurface(surface_) != 0) return;
    for (std::size_t y = 0; y < kPageHeight; ++y) {
      std::memcpy(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch,
                  &picture_[y * kPageWidth], kPageWidth);
    }
    SDL_UnlockSurface(surface_);
    SDL_Flip(surface_);
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        link_.request_stop();
        break;
      case SDL_VIDEOEXPOSE:
        redraw();
        break;
      case SDL_KEYDOWN:
        key_down(event.key.keysym);
        break;
      case SDL_KEYUP:
        if (held_ && held_->symbol == event.key.keysym.sym) held_.reset();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        link_.click({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        break;
      default:
        break;
    }
  }

  void key_down(const SDL_keysym& key) {
    if (key.sym == SDLK_BREAK || (key.sym == SDLK_PAUSE && (key.mod & KMOD_CTRL) != 0)) {
      link_.request_stop();
    } else if (key.sym == SDLK_PAUSE) {
      held_.reset();
      link_.press_pause();
    } else if (!is_modifier(key.sym) && (key.sym != SDLK_UNKNOWN || key.unicode != 0)) {
      const Key pressed{character_of(key), key.scancode};
      link_.press_key(pressed);
      held_ = {key.sym, pressed, Clock::now() + kRepeatDelay};
      // A composed character, such as an accented letter, has no key whose release would end it.
      if (key.scancode == 0) held_.reset();
    }
  }

  // SDL's own repeat is not used: over SDL 2 it goes on for ever after a very short tap.
  void repeat_held_key() {
    if (!held_ || Clock::now() < held_->next_repeat) return;
    held_->next_repeat = Clock::now() + kRepeatInterval;
    link_.press_key(held_->key);
  }

  struct HeldKey {
    SDLKey symbol;
    Key key;
    Clock::time_point next_repeat;
  };

  Video video_;
  WindowLink& link_;
  SDL_Surface* surface_ = nullptr;  // Owned by SDL.
  Picture picture_{};
  std::optional<HeldKey> held_;
};

}  // namespace

int run_in_window(const std::function<void(WindowLink&)>& program) {
  watch_stop_signals();
  try {
    WindowLink link;
    Window window(link);
    const std::jthread program_thread([&] {
      try {
        program(link);
      } catch (const Stopped&) {
        // The usual way for the program to end.
      }
      link.request_stop();
    });
    window.serve_until_stopped();
    return EXIT_SUCCESS;
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "veskara: %s\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace veskara
