// One session as a user has it, for memory checking: start, a few hundred clicks on every button,
// close the window.
#include <QApplication>
#include <random>

#include "test_support/test_program.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  TestProgram program(123U);
  program.form.show();
  std::mt19937 clicks(9U);
  for (int click = 0; click < 300; ++click) {
    program.Click(static_cast<int>(clicks() % 5U) + 1);
    QApplication::processEvents();
  }
  program.form.close();
  QApplication::processEvents();
  return 0;
}
