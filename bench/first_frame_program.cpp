// Starts, paints the first frame and exits: the peak memory of a start-up, measured from outside.
// Built twice: with DICETALLY_WINDOW as dicetally's own window, without it as a bare one.
#include <QApplication>

#include "bench/first_frame.h"

#ifdef DICETALLY_WINDOW
#include "engine/generator.h"
#include "engine/tally.h"
#include "window/buffered_surface.h"
#include "window/display.h"
#include "window/main_window.h"
#endif

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
#ifdef DICETALLY_WINDOW
  dice::MersenneTwister generator;
  dice::BufferedSurface surface;
  dice::TallyDisplay display(surface);
  dice::Tally tally(generator, display);
  TForm1 window(tally, surface);
  dice::bench::ShowFirstFrame(window);
#else
  const auto window = dice::bench::MakeBareWindow();
  dice::bench::ShowFirstFrame(*window);
#endif
  return 0;
}
