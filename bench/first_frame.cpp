#include "bench/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "window/program_icon.h"
#include "window/window_font.h"

namespace dice::bench {

namespace {

class PaintWatcher final : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The flag latches, so events that follow the paint cannot clear it.
    painted = painted || event->type() == QEvent::Paint;
    // The base class returns false, which lets the event go on to the window; returning true would
    // swallow the paint being waited for.
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

// The filter sees the Paint event before the window handles it, but the flag is tested only after
// the dispatching call has returned, so the painting is done by then. The window must be one that
// gets painted: nothing else ends the loop.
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
  window->setWindowTitle(QStringLiteral("Form1"));
  // The same icon, set as any Qt program sets one, from the same PNGs.
  window->setWindowIcon(dice::ProgramIcon());
  // The same font as ours: Qt looks its families up in turn until one is installed.
  window->setFont(WindowFont());
  window->setGeometry(238, 223, 549, 377);
  (new QLabel(QStringLiteral("Probability"), window.get()))->setGeometry(8, 40, 500, 200);
  (new QLabel(QStringLiteral("Dice:0 Total:0: Times:0"), window.get()))->move(24, 16);
  for (int bar = 0; bar < 6; ++bar) {
    (new QLabel(QStringLiteral("Label3"), window.get()))->setGeometry(8, 56 + 16 * bar, 0, 10);
  }
  const char* const captions[] = {"１回", "10回", "100回", "1000回", "RESET"};
  for (int button = 0; button < 5; ++button) {
    auto* pushButton = new QPushButton(QString::fromUtf8(captions[button]), window.get());
    pushButton->setGeometry(16 + 88 * button, 264, 75, 25);
    pushButton->setAutoDefault(true);
  }
  return window;
}

QString DifferenceFrom(const QWidget& window, const QWidget& bare) {
  if (window.font() != bare.font()) {
    const auto describe = [](const QFont& font) {
      return font.families().join(QStringLiteral(", ")) + QStringLiteral(" (") + font.toString() +
             QStringLiteral(")");
    };
    return QStringLiteral("font %1 against %2").arg(describe(window.font()), describe(bare.font()));
  }
  if (window.windowTitle() != bare.windowTitle()) {
    return QStringLiteral("title \"%1\" against \"%2\"")
        .arg(window.windowTitle(), bare.windowTitle());
  }
  // QIcon has no equality operator, so the sizes on offer stand in for the icon.
  if (window.windowIcon().availableSizes() != bare.windowIcon().availableSizes()) {
    return QStringLiteral("icon's sizes");
  }
  // The controls a user sees. Ours also holds a hidden widget that speaks to screen readers,
  // which the plain window has no counterpart for: its cost is ours.
  const auto shown = [](const QWidget& parent) {
    QList<QWidget*> children = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // isVisibleTo tells whether a child would show along with its parent, so this also works
    // before either window is shown.
    children.removeIf([&parent](const QWidget* child) { return !child->isVisibleTo(&parent); });
    return children;
  };
  const QList<QWidget*> ours = shown(window);
  const QList<QWidget*> theirs = shown(bare);
  if (ours.size() != theirs.size()) {
    return QStringLiteral("%1 children against %2").arg(ours.size()).arg(theirs.size());
  }
  // Two children count as equal when these texts are equal, so a property left out here goes
  // unnoticed. The casts also accept subclasses: a class derived from QLabel is described as a
  // label.
  const auto describe = [](const QWidget* child) {
    QString text = QStringLiteral("a widget");
    if (const auto* label = qobject_cast<const QLabel*>(child)) {
      text = QStringLiteral("label \"%1\"").arg(label->text());
    } else if (const auto* button = qobject_cast<const QPushButton*>(child)) {
      text = QStringLiteral("button \"%1\"%2")
                 .arg(button->text(),
                      button->autoDefault() ? QStringLiteral(" auto-default") : QString());
    }
    const QRect r = child->geometry();
    return text + QStringLiteral(" at %1,%2 %3x%4%5")
                      .arg(r.x())
                      .arg(r.y())
                      .arg(r.width())
                      .arg(r.height())
                      .arg(child->isVisibleTo(child->parentWidget()) ? QString()
                                                                     : QStringLiteral(" hidden"));
  };
  for (qsizetype i = 0; i < ours.size(); ++i) {
    const QString mine = describe(ours[i]);
    const QString other = describe(theirs[i]);
    if (mine != other) {
      // The two-string arg fills both places in one pass, so a percent sign in a caption is not
      // taken for a place.
      return QStringLiteral("child %1: %2 against %3").arg(i).arg(mine, other);
    }
  }
  return {};
}

std::unique_ptr<QWidget> MakeEmptyWindow() {
  auto window = std::make_unique<QWidget>();
  window->setGeometry(238, 223, 549, 377);
  return window;
}

}  // namespace dice::bench
