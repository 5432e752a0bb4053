// The window from the keyboard: Tab walks the five buttons in their order, and Space, Return
// and Enter each press the focused one.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <array>
#include <utility>

#include "test_support/test_program.h"
#include "test_support/window_checks.h"

class WindowKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void keyboardWalksAndPressesTheButtons() {
    TestProgram p(kStartSeed);
    p.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    p.Button(5)->setFocus();
    QTest::keyClick(&p.form, Qt::Key_Tab);  // wraps around to "１回"
    QCOMPARE(QApplication::focusWidget(), p.Button(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(p.Total(), 1);
    QTest::keyClick(&p.form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.Button(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(p.Total(), 11);
  }

  // Space, Return and Enter each press the focused button, once.
  void keysPressTheFocusedButton_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("total");  // after one roll, then the key
    const std::array<int, 5> totals = {2, 11, 101, 1001, 0};
    const std::array<std::pair<int, const char*>, 3> keys = {
        {{Qt::Key_Space, "Space"}, {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}}};
    for (int button = 1; button <= 5; ++button) {
      for (const auto& [key, name] : keys) {
        QTest::addRow("%s on Button%d", name, button)
            << button << key << totals[static_cast<std::size_t>(button - 1)];
      }
    }
  }

  void keysPressTheFocusedButton() {
    QFETCH(int, button);
    QFETCH(int, key);
    QFETCH(int, total);
    TestProgram p(kStartSeed);
    p.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    p.Click(1);
    p.Button(button)->setFocus();
    QTest::keyClick(p.Button(button), static_cast<Qt::Key>(key));
    QCOMPARE(p.Total(), total);
  }
};

QTEST_MAIN(WindowKeysTest)
#include "window_keys_test.moc"
