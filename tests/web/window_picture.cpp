// The desktop window after a start-up seed and presses, as a PNG of its client area, for the
// page to be compared with: window_picture FILE SEED BUTTON... (1 to 5), on Qt's offscreen
// platform, where the window paints as it does on the screen.
#include <QApplication>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <string>

#include "test_support/test_program.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 3) {
    return 2;
  }
  TestProgram program(static_cast<std::uint32_t>(std::stoul(argv[2])));
  program.form.show();
  QApplication::processEvents();
  for (int i = 3; i < argc; ++i) {
    program.Click(std::stoi(argv[i]));
  }
  QApplication::processEvents();
  return program.form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
