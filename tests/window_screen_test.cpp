// The window on the screen: all of it in the screen's area, at its designed place where that
// fits, and never smaller than its layout.
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTest>

#include "test_support/test_program.h"
#include "test_support/window_checks.h"

class WindowScreenTest : public QObject {
  Q_OBJECT

 private slots:
  // The whole window on the screen, where the layout puts it if it fits: at 200 % on a 1920 x
  // 1080 screen it does not, and moves up just enough. Qt would show a screen one device pixel
  // shorter as the same logical 540 pixels, and the window keeps clear of that pixel too.
  void windowFitsTheScreen() {
    TestProgram p(kStartSeed);
    p.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.form));
    const QRect area = p.form.screen()->availableGeometry();
    const QRect outer = p.form.frameGeometry();
    qInfo() << "screen area" << area << "window" << outer;
    QVERIFY(area.contains(outer));
    const QRect designed(kWindowRect.topLeft(), outer.size());
    if (area.contains(designed)) {
      QCOMPARE(outer.topLeft(), designed.topLeft());
    } else {
      QCOMPARE(outer.size(), kWindowRect.size());
      QVERIFY2(area.bottom() - outer.bottom() <= 1, "moved up farther than it had to");
    }
  }

  // Shrunk, the window keeps the size it opened at, where every control is in view; larger, it
  // takes the size it is given.
  void windowIsNeverSmallerThanItsLayout() {
    TestProgram p(kStartSeed);
    p.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.form));
    const QSize layout = p.form.size();
    p.form.resize(300, 200);
    QCoreApplication::processEvents();  // where the platform reports the size it took
    QCOMPARE(p.form.size(), layout);
    for (int button = 1; button <= 5; ++button) {
      QVERIFY(p.form.rect().contains(p.Button(button)->geometry()));
    }
    QVERIFY(p.form.rect().contains(p.Label(2)->geometry()));
    p.form.resize(640, 420);
    QTRY_COMPARE(p.form.size(), QSize(640, 420));
  }
};

QTEST_MAIN(WindowScreenTest)
#include "window_screen_test.moc"
