#include "bench/first_frame_watch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;  // NOLINT(readability-redundant-declaration): what POSIX has no header for

namespace dice::bench {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(20);

// The peak resident memory of process `pid` so far, in KiB, from the kernel's VmHWM.
long PeakKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string field;
  while (status >> field) {
    if (field == "VmHWM:") {
      long kib = 0;
      status >> kib;
      return kib;
    }
  }
  throw std::runtime_error("no VmHWM for process " + std::to_string(pid));
}

// A started program, ended (and waited for) when this goes.
class Started {
 public:
  explicit Started(const std::string& program) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char> path(program.begin(), program.end());
    path.push_back('\0');
    char* const argv[] = {path.data(), nullptr};
    const int error = posix_spawn(&pid_, path.data(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
      throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
    }
  }
  ~Started() {
    if (!ended_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  pid_t pid() const { return pid_; }
  bool Ended() {
    int status = 0;
    ended_ = ended_ || waitpid(pid_, &status, WNOHANG) == pid_;
    return ended_;
  }

 private:
  pid_t pid_ = 0;
  bool ended_ = false;
};

}  // namespace

// The X connection, a damage object on the root window, which reports drawing in every window
// on it, and the pixels of the empty screen.
class FirstFrameWatch::Screen {
 public:
  Screen() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) {
      throw std::runtime_error("no X server: DISPLAY names none");
    }
    int eventBase = 0;
    int errorBase = 0;
    if (XDamageQueryExtension(display_, &eventBase, &errorBase) == 0) {
      XCloseDisplay(display_);
      throw std::runtime_error("the X server has no Damage extension");
    }
    damageNotify_ = eventBase + XDamageNotify;
    root_ = XDefaultRootWindow(display_);
    const int screen = XDefaultScreen(display_);
    width_ = static_cast<unsigned>(XDisplayWidth(display_, screen));
    height_ = static_cast<unsigned>(XDisplayHeight(display_, screen));
    damage_ = XDamageCreate(display_, root_, XDamageReportRawRectangles);
    empty_ = Pixels();
  }
  ~Screen() {
    XDamageDestroy(display_, damage_);
    XCloseDisplay(display_);
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Waits until the screen is empty again, then drops the drawing reported so far.
  void WaitUntilEmpty() {
    const auto deadline = Clock::now() + kPatience;
    while (Pixels() != empty_) {
      if (Clock::now() > deadline) {
        throw std::runtime_error("the screen does not clear after a program ends");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    XSync(display_, False);
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
    }
  }

  // Waits up to `deadline` for drawing to be reported; false if none was.
  bool WaitForDrawing(Clock::time_point deadline) {
    while (true) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == damageNotify_) {
          return true;
        }
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) {
        return false;
      }
      pollfd connection{XConnectionNumber(display_), POLLIN, 0};
      poll(&connection, 1, static_cast<int>(std::min<long>(left.count(), 100)));
    }
  }

  // Whether the screen shows anything the empty screen does not.
  bool Shows() { return Pixels() != empty_; }

 private:
  std::vector<char> Pixels() {
    XImage* image = XGetImage(display_, root_, 0, 0, width_, height_, XAllPlanes(), ZPixmap);
    if (image == nullptr) {
      throw std::runtime_error("cannot read the screen's pixels");
    }
    std::vector<char> pixels(
        image->data,
        image->data + static_cast<std::ptrdiff_t>(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return pixels;
  }

  Display* display_;
  int damageNotify_ = 0;
  Window root_ = 0;
  unsigned width_ = 0;
  unsigned height_ = 0;
  Damage damage_ = 0;
  std::vector<char> empty_;
};

FirstFrameWatch::FirstFrameWatch() : screen_(std::make_unique<Screen>()) {}
FirstFrameWatch::~FirstFrameWatch() = default;

StartUp FirstFrameWatch::Start(const std::string& program) {
  screen_->WaitUntilEmpty();
  const auto start = Clock::now();
  Started started(program);
  const auto deadline = start + kPatience;
  while (screen_->WaitForDrawing(deadline)) {
    const auto drawn = Clock::now();
    // Read at once: the program goes on starting while the pixels are compared.
    const long peakKib = PeakKib(started.pid());
    if (screen_->Shows()) {
      return {std::chrono::duration<double, std::milli>(drawn - start).count(), peakKib};
    }
  }
  throw std::runtime_error(program + (started.Ended() ? " ended" : " showed nothing") +
                           " before its first frame");
}

}  // namespace dice::bench
