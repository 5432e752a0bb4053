#pragma once

#include <QApplication>

// Holds back what Qt says while the application starts, until it is known whether there is a
// desktop session to start on.
class StartUpMessages {
 protected:
  StartUpMessages();
  // Hands on what was held, and lets Qt's messages go their usual way from then on.
  void Release();
};

// The program's Qt application, on the desktop session it was started in. Where there is none
// to show the window on (no display), it says so in one line and ends the program with status
// 1; Qt alone would abort with advice to reinstall, which does not help. A session that is there
// but that Qt cannot start on gets Qt's own account of why, and the same status.
class Application final : private StartUpMessages, public QApplication {
 public:
  Application(int& argc, char** argv);
};
