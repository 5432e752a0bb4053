#pragma once

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cstdint>

#include "engine/tally.h"
#include "window/main_window.h"

// A start-up seed source that always gives `seed`, for a window whose rolls are known.
inline dice::StartSeedSource FixedStartSeed(std::uint32_t seed) {
  return [seed] { return seed; };
}

// The program's window with a fixed start-up seed, and its controls by name. Its words are in
// English unless a test chooses another language, whatever the language of the desktop that runs
// the tests.
struct TestProgram {
  explicit TestProgram(std::uint32_t startSeed,
                       const QLocale& language = QLocale(QLocale::English, QLocale::UnitedStates))
      : form(FixedStartSeed(startSeed), language) {}

  QLabel* Label(int number) const {
    return form.findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
  }
  QLabel* Bar(int face) const { return Label(face + 2); }
  QPushButton* Button(int number) const {
    return form.findChild<QPushButton*>(QStringLiteral("Button%1").arg(number));
  }
  void Click(int button) const { QTest::mouseClick(Button(button), Qt::LeftButton); }
  // The rolls since the last reset, as the status line tells them ("Dice:5 Total:11: Times:3"),
  // or -1 where it tells none.
  std::int64_t Total() const {
    const QRegularExpressionMatch total =
        QRegularExpression(QStringLiteral("^Dice:\\d+ Total:(\\d+): ")).match(Label(1)->text());
    return total.hasMatch() ? total.captured(1).toLongLong() : -1;
  }

  TForm1 form;
};
