// Thousands of random clicks on the five buttons; after every click the window must show what a
// small model of the counts says it should.
#include <QTest>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "test_support/test_program.h"
#include "test_support/window_model.h"

class ClickModelTest : public QObject {
  Q_OBJECT

 private slots:
  void randomClicks_data() {
    QTest::addColumn<std::uint32_t>("startSeed");
    QTest::addColumn<std::uint32_t>("clickSeed");
    QTest::newRow("start seed 0") << 0U << 1U;
    QTest::newRow("start seed 500") << 500U << 2U;
    QTest::newRow("start seed 999") << 999U << 3U;
  }

  void randomClicks() {
    QFETCH(std::uint32_t, startSeed);
    QFETCH(std::uint32_t, clickSeed);
    TestProgram program(startSeed);
    WindowModel model(startSeed);
    QCOMPARE(model.Difference(program), QString());

    // Mostly small batches and resets, now and then a thousand rolls.
    std::mt19937 clicks(clickSeed);
    std::discrete_distribution<int> buttonOf({40, 25, 15, 5, 15});
    std::vector<int> sequence;
    for (int click = 0; click < 3000; ++click) {
      const int button = buttonOf(clicks) + 1;
      sequence.push_back(button);
      program.Click(button);
      model.Click(button);
      const QString difference = model.Difference(program);
      if (!difference.isEmpty()) {
        QStringList replay;
        for (const int b : sequence) {
          replay << program.Button(b)->text();
        }
        QFAIL(qPrintable(QStringLiteral("after click %1: %2\nclicks so far: %3")
                             .arg(sequence.size())
                             .arg(difference, replay.join(QLatin1Char(' ')))));
      }
    }
  }
};

QTEST_MAIN(ClickModelTest)
#include "click_model_test.moc"
