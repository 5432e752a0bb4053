#include <QApplication>

#include "engine/generator.h"
#include "engine/tally.h"
#include "window/buffered_surface.h"
#include "window/display.h"
#include "window/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  dice::MersenneTwister generator;
  dice::BufferedSurface surface;
  dice::TallyDisplay display(surface);
  dice::Tally tally(generator, display);
  TForm1 form(tally, surface);
  form.show();
  return QApplication::exec();
}
