#include "window/application.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

// Qt hands its messages to a plain function, so what it holds lives here, and only while the
// application starts, on the one thread there is then.
QtMessageHandler usualHandler = nullptr;
std::vector<HeldMessage> held;

void HandOn(const std::vector<HeldMessage>& messages) {
  for (const HeldMessage& message : messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    usualHandler(message.type, context, message.text);
  }
}

// A desktop session is one with a display that a program draws on: an X server or a Wayland
// compositor.
bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// While the application starts, the only fatal message is Qt's finding no platform to start on.
void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    held.push_back({type, QByteArray(context.category), text});
    return;
  }
  if (HasDisplay()) {
    HandOn(held);
    usualHandler(QtCriticalMsg, context, text);
  } else {
    std::fputs(
        "dicetally: needs a desktop session to show its window, and there is none here "
        "(no display)\n",
        stderr);
  }
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

StartUpMessages::StartUpMessages() { usualHandler = qInstallMessageHandler(HoldOrEnd); }

void StartUpMessages::Release() {
  qInstallMessageHandler(usualHandler);
  HandOn(std::exchange(held, {}));
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) { Release(); }
