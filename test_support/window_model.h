#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <random>

#include "engine/tally.h"
#include "test_support/loaded_engine.h"
#include "test_support/reference_bar.h"
#include "test_support/test_program.h"

// The window as the counts say it must look, kept apart from the program: its faces come from
// the standard library's MT19937 holding the state our seeding makes, its bars from the
// reference worked out by hand.
class WindowModel {
 public:
  explicit WindowModel(std::uint32_t seed) {
    dice::MersenneTwister seeded;
    seeded.SeedGenerator(seed);
    dice::LoadState(seeded, generator_);
    barTexts_.fill(QStringLiteral("Label3"));
  }

  // A click on Button1 to Button5: "１回", "10回", "100回", "1000回", "RESET".
  void Click(int button) {
    constexpr std::array<int, 5> kRollsOfButton = {1, 10, 100, 1000, 0};  // 0: RESET
    const int rolls = kRollsOfButton[static_cast<std::size_t>(button - 1)];
    if (rolls == 0) {
      Reset();
    } else {
      Roll(rolls);
    }
  }

  void Roll(int rolls) {
    int face = 0;
    for (int i = 0; i < rolls; ++i) {
      face = static_cast<int>(generator_() % 6U) + 1;
      ++counts_[static_cast<std::size_t>(face - 1)];
      ++total_;
    }
    status_ = QStringLiteral("Dice:%1 Total:%2: Times:%3").arg(face).arg(total_).arg(Count(face));
    for (int f = 1; f <= dice::kFaces; ++f) {
      barTexts_[static_cast<std::size_t>(f - 1)] = QStringLiteral("%1%").arg(Percent(f));
    }
  }

  void Reset() {
    counts_ = {};
    total_ = 0;
    status_ = QStringLiteral("Dice:0 Total:0: Times:0");
  }

  std::int64_t Count(int face) const { return counts_[static_cast<std::size_t>(face - 1)]; }
  std::int64_t Total() const { return total_; }
  // What bar `face` must show of the counts now.
  int Width(int face) const { return dice::reference::BarByHand(Count(face), total_).width; }
  int Percent(int face) const { return dice::reference::BarByHand(Count(face), total_).percent; }
  const QString& StatusLine() const { return status_; }

  // What differs between the window and the model, or "" when nothing does.
  QString Difference(const TestProgram& p) const {
    if (p.Label(1)->text() != status_) {
      return QStringLiteral("status line \"%1\", expected \"%2\"").arg(p.Label(1)->text(), status_);
    }
    for (int f = 1; f <= dice::kFaces; ++f) {
      const int width = Width(f);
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
  std::mt19937 generator_;
  std::array<std::int64_t, dice::kFaces> counts_{};
  std::int64_t total_ = 0;
  QString status_ = QStringLiteral("Dice:0 Total:0: Times:0");
  std::array<QString, dice::kFaces> barTexts_;
};
