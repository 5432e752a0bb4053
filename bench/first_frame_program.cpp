// Starts, paints the first frame and exits: the peak memory of a start-up, measured from outside.
// Built three times: with DICETALLY_WINDOW as dicetally's own window, with EMPTY_WINDOW as an
// empty QWidget, and with neither as a window of the same 13 plain Qt widgets.
#include <QApplication>

#include "bench/first_frame.h"

#ifdef DICETALLY_WINDOW
#include "window/main_window.h"
#endif

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
#if defined(DICETALLY_WINDOW)
  TForm1 window;
  dice::bench::ShowFirstFrame(window);
#elif defined(EMPTY_WINDOW)
  const auto window = dice::bench::MakeEmptyWindow();
  dice::bench::ShowFirstFrame(*window);
#else
  const auto window = dice::bench::MakeBareWindow();
  dice::bench::ShowFirstFrame(*window);
#endif
  return 0;
}
