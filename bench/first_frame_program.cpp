// Starts, paints the first frame and exits: the peak memory of a start-up, measured from outside.
// Built twice: with DICETALLY_WINDOW as dicetally's own window, without it as a bare one.
#include <QApplication>

#include "bench/first_frame.h"

#ifdef DICETALLY_WINDOW
#include "window/main_window.h"
#endif

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
#ifdef DICETALLY_WINDOW
  TForm1 window;
  dice::bench::ShowFirstFrame(window);
#else
  const auto window = dice::bench::MakeBareWindow();
  dice::bench::ShowFirstFrame(*window);
#endif
  return 0;
}
