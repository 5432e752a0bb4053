// The notification through which a screen reader hears each result. Orca speaks a notification
// when it becomes showing, reading its name then: after every handler it must be shown anew,
// named after the status line the window shows by then, and draw nothing. On Windows it also
// reports that line as its new value, as text, which Qt's UI Automation bridge raises as a
// notification for Narrator and NVDA.
#include "window/announcer.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QTest>
#include <array>
#include <utility>
#ifdef Q_OS_WIN
#include <windows.h>

#include <QVariant>
#endif

#include "test_support/test_program.h"
#include "test_support/window_checks.h"
#include "test_support/window_model.h"

namespace {

// How a button is pressed: as a user does, or as assistive technology does.
enum class Press { kMouse, kSpace, kReturn, kEnter, kAction };

void PressButton(QPushButton* button, Press press) {
  switch (press) {
    case Press::kMouse:
      QTest::mouseClick(button, Qt::LeftButton);
      break;
    case Press::kSpace:
      QTest::keyClick(button, Qt::Key_Space);
      break;
    case Press::kReturn:
      QTest::keyClick(button, Qt::Key_Return);
      break;
    case Press::kEnter:
      QTest::keyClick(button, Qt::Key_Enter);
      break;
    case Press::kAction:
      QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
          QAccessibleActionInterface::pressAction());
      break;
  }
}

// What a screen reader learns at each moment the notification becomes shown, and what the
// status line showed at that moment.
struct Shown {
  QAccessible::Role role;
  QString name;
  bool showing;
  QString statusLine;
};

class ShowRecorder final : public QObject {
 public:
  ShowRecorder(dice::Announcer* announcer, const QLabel* statusLine) : statusLine_(statusLine) {
    announcer->installEventFilter(this);
  }

  QList<Shown> shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(watched);
      shown.append({accessible->role(), accessible->text(QAccessible::Name),
                    !accessible->state().invisible, statusLine_->text()});
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const QLabel* statusLine_;
};

#ifdef Q_OS_WIN
// The announcer's new values as the window reports them through Qt's accessibility updates, which
// the platform's bridge to assistive technology would get: for the recorder's life they come
// here instead. Qt takes a plain function for them, which finds the one recorder through a
// pointer of the class's.
class ValueRecorder final {
 public:
  explicit ValueRecorder(const dice::Announcer* announcer)
      : announcer_(announcer),
        previous_(QAccessible::installUpdateHandler(&ValueRecorder::Record)) {
    recorder_ = this;
  }
  ~ValueRecorder() {
    QAccessible::installUpdateHandler(previous_);
    recorder_ = nullptr;
  }
  ValueRecorder(const ValueRecorder&) = delete;
  ValueRecorder& operator=(const ValueRecorder&) = delete;

  QList<QVariant> values;

 private:
  static void Record(QAccessibleEvent* event) {
    if (recorder_ != nullptr && event->type() == QAccessible::ValueChanged &&
        event->object() == recorder_->announcer_) {
      recorder_->values.append(static_cast<QAccessibleValueChangeEvent*>(event)->value());
    }
  }

  static inline ValueRecorder* recorder_ = nullptr;
  const dice::Announcer* announcer_;
  QAccessible::UpdateHandler previous_;
};
#endif

struct Program : TestProgram {
  Program() : TestProgram(kStartSeed) {}
  dice::Announcer* announcer() const { return form.findChild<dice::Announcer*>(); }
};

}  // namespace

Q_DECLARE_METATYPE(Press)

class AnnouncerTest : public QObject {
  Q_OBJECT

 private slots:
  // Every button, pressed in every way, three times over: each press is announced once, with
  // the status line it leads to, once the labels show it.
  void everyPressIsAnnounced_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<Press>("press");
    const std::array<std::pair<Press, const char*>, 5> presses = {{{Press::kMouse, "a click"},
                                                                   {Press::kSpace, "Space"},
                                                                   {Press::kReturn, "Return"},
                                                                   {Press::kEnter, "Enter"},
                                                                   {Press::kAction, "the action"}}};
    for (int button = 1; button <= 5; ++button) {
      for (const auto& [press, name] : presses) {
        QTest::addRow("%s on Button%d", name, button) << button << press;
      }
    }
  }

  void everyPressIsAnnounced() {
    QFETCH(int, button);
    QFETCH(Press, press);
    Program p;
    p.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    WindowModel e(kStartSeed);
    p.Click(3);  // a hundred rolls first, so that a reset changes the line
    e.Click(3);
    ShowRecorder recorder(p.announcer(), p.Label(1));
    p.Button(button)->setFocus();
    for (int time = 1; time <= 3; ++time) {
      PressButton(p.Button(button), press);
      e.Click(button);
      // The action clicks a moment later.
      QTRY_COMPARE_WITH_TIMEOUT(recorder.shown.size(), time, 2000);
      const Shown& shown = recorder.shown.last();
      QCOMPARE(shown.role, QAccessible::Notification);
      QCOMPARE(shown.name, e.StatusLine());
      QCOMPARE(shown.statusLine, e.StatusLine());
      QVERIFY(shown.showing);
    }
  }

  // On Windows, each press reports the status line it leads to as the announcer's new value, as
  // text, once. Qt's accessibility is on only once assistive technology has asked a window for
  // its accessible object, as here; Qt's offscreen platform has none to turn on.
  void everyPressReportsItsLine_data() {
#ifndef Q_OS_WIN
    QSKIP("only Windows' bridge speaks a value: elsewhere the announcer reports none");
#endif
    QTest::addColumn<int>("button");
    for (int button = 1; button <= 5; ++button) {
      QTest::addRow("Button%d", button) << button;
    }
  }

  void everyPressReportsItsLine() {
#ifdef Q_OS_WIN
    QFETCH(int, button);
    Program p;
    p.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    SendMessageW(reinterpret_cast<HWND>(p.form.winId()), WM_GETOBJECT, 0,
                 static_cast<LPARAM>(OBJID_CLIENT));
    if (!QAccessible::isActive()) {
      QSKIP("this platform has no accessibility to turn on");
    }
    WindowModel e(kStartSeed);
    p.Click(3);  // a hundred rolls first, so that a reset changes the line
    e.Click(3);
    ValueRecorder recorder(p.announcer());
    for (int time = 1; time <= 3; ++time) {
      p.Click(button);
      e.Click(button);
      QCOMPARE(recorder.values.size(), time);
      // Qt's bridge raises a notification only for a value that is text.
      QCOMPARE(recorder.values.last().typeId(), QMetaType::QString);
      QCOMPARE(recorder.values.last().toString(), e.StatusLine());
    }
#endif
  }

  // Opening the window says nothing more than the window and its focused button do: the
  // notification stays hidden until the first press.
  void opensSilently() {
    Program p;
    ShowRecorder recorder(p.announcer(), p.Label(1));
    p.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    QCOMPARE(recorder.shown.size(), 0);
    QVERIFY(QAccessible::queryAccessibleInterface(p.announcer())->state().invisible);
    p.Click(1);
    QCOMPARE(recorder.shown.size(), 1);
  }

  // The window is drawn the same, pixel for pixel, with the notification and without it.
  void drawsNothing() {
    Program p;
    p.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.form));
    p.Click(4);
    QVERIFY(p.announcer()->isVisible());
    const QImage with = p.form.grab().toImage();
    delete p.announcer();
    const QImage without = p.form.grab().toImage();
    QCOMPARE(with, without);
  }
};

QTEST_MAIN(AnnouncerTest)
#include "announcer_test.moc"
