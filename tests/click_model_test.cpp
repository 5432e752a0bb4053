// Thousands of random clicks on the five buttons; after every click the window must show what a
// small model of the counts, kept here, says it should.
#include <QTest>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "tests/loaded_engine.h"
#include "tests/test_program.h"
#include "window/share.h"

namespace {

constexpr int kFaces = dice::kFaces;
constexpr std::array<int, 5> kRollsOfButton = {1, 10, 100, 1000, 0};  // 0: RESET

// The window as the counts say it must look. Its faces come from the standard library's
// MT19937 holding the state our seeding makes.
class Model {
 public:
  explicit Model(std::uint32_t seed) {
    dice::MersenneTwister seeded;
    seeded.SeedGenerator(seed);
    dice::LoadState(seeded, generator_);
    barTexts_.fill(QStringLiteral("Label3"));
  }

  void Click(int button) {
    const int rolls = kRollsOfButton[static_cast<std::size_t>(button - 1)];
    if (rolls == 0) {
      counts_ = {};
      total_ = 0;
      status_ = QStringLiteral("Dice:0 Total:0: Times:0");
      return;
    }
    int face = 0;
    for (int i = 0; i < rolls; ++i) {
      face = static_cast<int>(generator_() % 6U) + 1;
      ++counts_[static_cast<std::size_t>(face - 1)];
      ++total_;
    }
    status_ = QStringLiteral("Dice:%1 Total:%2: Times:%3").arg(face).arg(total_).arg(Count(face));
    for (int f = 1; f <= kFaces; ++f) {
      barTexts_[static_cast<std::size_t>(f - 1)] =
          QStringLiteral("%1%").arg(dice::BarPercent(Count(f), total_));
    }
  }

  // What differs between the window and the model, or "" when nothing does.
  QString Difference(const TestProgram& p) const {
    if (p.Label(1)->text() != status_) {
      return QStringLiteral("status line \"%1\", expected \"%2\"").arg(p.Label(1)->text(), status_);
    }
    for (int f = 1; f <= kFaces; ++f) {
      const int width = total_ == 0 ? 0 : dice::BarWidth(Count(f), total_);
      if (p.Bar(f)->width() != width) {
        return QStringLiteral("bar %1 is %2 pixels wide, expected %3")
            .arg(f)
            .arg(p.Bar(f)->width())
            .arg(width);
      }
      const QString& text = barTexts_[static_cast<std::size_t>(f - 1)];
      if (p.Bar(f)->text() != text) {
        return QStringLiteral("bar %1 reads \"%2\", expected \"%3\"")
            .arg(f)
            .arg(p.Bar(f)->text(), text);
      }
    }
    return {};
  }

 private:
  std::int64_t Count(int face) const { return counts_[static_cast<std::size_t>(face - 1)]; }

  std::mt19937 generator_;
  std::array<std::int64_t, kFaces> counts_{};
  std::int64_t total_ = 0;
  QString status_ = QStringLiteral("Dice:0 Total:0: Times:0");
  std::array<QString, kFaces> barTexts_;
};

}  // namespace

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
    Model model(startSeed);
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
