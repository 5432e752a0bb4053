// What assistive technology reads of the window: each bar's name and description tell its
// share and counts, written anew after every roll, each button's what it does, the window's its
// title.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <cstdint>

#include "test_support/button_words.h"
#include "test_support/test_program.h"
#include "test_support/window_checks.h"
#include "test_support/window_model.h"

class WindowNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void accessibleNamesAndDescriptions() {
    TestProgram p(kStartSeed);
    p.Click(2);
    WindowModel e(kStartSeed);
    e.Roll(10);
    for (int face = 1; face <= dice::kFaces; ++face) {
      QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(p.Bar(face));
      QVERIFY(bar);
      const QString share =
          QStringLiteral("%1%, %2 of 10 rolls").arg(e.Percent(face)).arg(e.Count(face));
      // A screen reader reads the name in review and where-am-I: it carries the share. The
      // tooltip, which Qt makes the description, says the same.
      const QString name = QStringLiteral("Face %1: %2").arg(face).arg(share);
      QCOMPARE(bar->text(QAccessible::Name), name);
      QCOMPARE(bar->text(QAccessible::Description), name);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(p.Label(1))->text(QAccessible::Name),
             e.StatusLine());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&p.form);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Form1"));
    // Each button by its caption, then what it does, which is also its tooltip.
    const QStringList whatTheyDo = button_words::English();
    for (int button = 1; button <= 5; ++button) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(p.Button(button));
      QCOMPARE(accessible->role(), QAccessible::Button);
      QCOMPARE(accessible->text(QAccessible::Name), p.Button(button)->text());
      QCOMPARE(accessible->text(QAccessible::Description), whatTheyDo[button - 1]);
      QCOMPARE(p.Button(button)->toolTip(), whatTheyDo[button - 1]);
    }
    // After a reset a bar shows nothing, and says so.
    p.Click(5);
    for (int face = 1; face <= dice::kFaces; ++face) {
      QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(p.Bar(face));
      QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Face %1: no rolls").arg(face));
      QCOMPARE(bar->text(QAccessible::Description), QStringLiteral("Face %1: no rolls").arg(face));
    }
  }

  // A roll of the face rolled just before leaves the status line's face as it was, but changes
  // every count the words tell: all of them are written anew.
  void sameFaceTwiceTellsTheNewCounts() {
    constexpr std::uint32_t kSeedRollingOneFaceTwice = 3U;
    TestProgram p(kSeedRollingOneFaceTwice);
    WindowModel e(kSeedRollingOneFaceTwice);
    p.Click(1);
    e.Click(1);
    const QString firstFace = e.StatusLine().section(QLatin1Char(' '), 0, 0);
    p.Click(1);
    e.Click(1);
    QCOMPARE(e.StatusLine().section(QLatin1Char(' '), 0, 0), firstFace);
    for (int face = 1; face <= dice::kFaces; ++face) {
      const QString name = QStringLiteral("Face %1: %2%, %3 of 2 rolls")
                               .arg(face)
                               .arg(e.Percent(face))
                               .arg(e.Count(face));
      QCOMPARE(QAccessible::queryAccessibleInterface(p.Bar(face))->text(QAccessible::Name), name);
      QCOMPARE(p.Bar(face)->toolTip(), name);
    }
    QVERIFY(p.Label(2)->toolTip().endsWith(QStringLiteral("\nTotal: 2 rolls")));
  }
};

QTEST_MAIN(WindowNamesTest)
#include "window_names_test.moc"
