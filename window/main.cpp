/*
 * Runs the window's event loop, creating the application first because Qt widgets need one.
 */
#include "window/application.h"
#include "window/main_window.h"

int main(int argc, char* argv[]) {
  Application application(argc, argv);
  TForm1 form;
  form.show();
  return QApplication::exec();
}
