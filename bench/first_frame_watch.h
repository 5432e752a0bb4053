#pragma once

#include <memory>
#include <string>

namespace dice::bench {

// One start-up of a program, as a user in front of the screen meets it.
struct StartUp {
  double milliseconds;  // from starting the process until its first pixels are on the screen
  long peakKib;         // the process's peak resident memory at that moment (VmHWM)
};

// Starts programs on the X server that DISPLAY names, which must show nothing else and run no
// window manager, and sees each one's first frame: the first time, after the X Damage extension
// reports drawing, that the screen's pixels differ from the empty screen.
class FirstFrameWatch {
 public:
  // Connects to the X server and takes in its empty screen. Throws std::runtime_error if there
  // is no X server or it lacks the Damage extension.
  FirstFrameWatch();
  ~FirstFrameWatch();
  FirstFrameWatch(const FirstFrameWatch&) = delete;
  FirstFrameWatch& operator=(const FirstFrameWatch&) = delete;

  // Starts `program` with no arguments, its output thrown away, and measures it to its first
  // frame; then ends it and waits until the screen is empty again. Throws std::runtime_error if
  // it ends or shows nothing within 20 seconds.
  StartUp Start(const std::string& program);

 private:
  class Screen;
  std::unique_ptr<Screen> screen_;
};

}  // namespace dice::bench
