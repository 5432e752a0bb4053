// A window started as dicetally starts: made, shown, and the event loop run until the start-up
// benchmark ends it. Built as startup_plain, a plain Qt window with the same 13 widgets, title,
// font, size and icon as dicetally's, and with EMPTY_WINDOW as startup_empty, an empty QWidget.
#include <QApplication>

#include "bench/first_frame.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
#ifdef EMPTY_WINDOW
  const auto window = dice::bench::MakeEmptyWindow();
#else
  const auto window = dice::bench::MakeBareWindow();
#endif
  window->show();
  return QApplication::exec();
}
