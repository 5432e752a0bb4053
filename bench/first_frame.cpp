#include "bench/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace dice::bench {

namespace {

class PaintWatcher final : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    painted = painted || event->type() == QEvent::Paint;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void ShowFirstFrame(QWidget& window) {
  PaintWatcher watcher;
  window.installEventFilter(&watcher);
  window.show();
  while (!watcher.painted) {
    QCoreApplication::processEvents();
  }
  window.removeEventFilter(&watcher);
}

std::unique_ptr<QWidget> MakeBareWindow() {
  auto window = std::make_unique<QWidget>();
  QFont font;
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
  font.setPixelSize(12);
  window->setFont(font);
  window->setGeometry(238, 223, 549, 377);
  (new QLabel(QStringLiteral("Probability"), window.get()))->setGeometry(8, 40, 500, 200);
  (new QLabel(QStringLiteral("Dice:0 Total:0: Times:0"), window.get()))->move(24, 16);
  for (int bar = 0; bar < 6; ++bar) {
    (new QLabel(QStringLiteral("Label3"), window.get()))->setGeometry(8, 56 + 16 * bar, 0, 10);
  }
  const char* const captions[] = {"１回", "10回", "100回", "1000回", "RESET"};
  for (int button = 0; button < 5; ++button) {
    (new QPushButton(QString::fromUtf8(captions[button]), window.get()))
        ->setGeometry(16 + 88 * button, 264, 75, 25);
  }
  return window;
}

std::unique_ptr<QWidget> MakeEmptyWindow() {
  auto window = std::make_unique<QWidget>();
  window->setGeometry(238, 223, 549, 377);
  return window;
}

}  // namespace dice::bench
