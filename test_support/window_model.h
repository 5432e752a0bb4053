#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "engine/tally.h"
#include "test_support/tally_model.h"
#include "test_support/test_program.h"

// The window as the counts say it must look, kept apart from the program: the counts and bars
// of the plain model (tally_model.h), in the texts the window shows them in.
class WindowModel {
 public:
  explicit WindowModel(std::uint32_t seed) : tally_(seed) {}

  // A click on Button1 to Button5: "１回", "10回", "100回", "1000回", "RESET".
  void Click(int button) { tally_.Click(button); }
  void Roll(int rolls) { tally_.Roll(rolls); }
  void Reset() { tally_.Reset(); }

  std::int64_t Count(int face) const { return tally_.Count(face); }
  std::int64_t Total() const { return tally_.Total(); }
  // What bar `face` must show of the counts now.
  int Width(int face) const { return tally_.Width(face); }
  int Percent(int face) const { return tally_.Percent(face); }
  QString StatusLine() const {
    return QStringLiteral("Dice:%1 Total:%2: Times:%3")
        .arg(tally_.Rolled())
        .arg(tally_.Total())
        .arg(tally_.Times());
  }
  // What bar `face` reads: its percent, or before the first roll its name in the form.
  QString BarText(int face) const {
    const std::optional<int> percent = tally_.ShownPercent(face);
    return percent ? QStringLiteral("%1%").arg(*percent) : QStringLiteral("Label3");
  }

  // What differs between the window and the model, or "" when nothing does.
  QString Difference(const TestProgram& p) const {
    if (!tally_.Loaded()) {
      return QStringLiteral("std::mt19937 did not take the seeded state");
    }
    const QString status = StatusLine();
    if (p.Label(1)->text() != status) {
      return QStringLiteral("status line \"%1\", expected \"%2\"").arg(p.Label(1)->text(), status);
    }
    for (int f = 1; f <= dice::kFaces; ++f) {
      const int width = Width(f);
      if (p.Bar(f)->width() != width) {
        return QStringLiteral("bar %1 is %2 pixels wide, expected %3")
            .arg(f)
            .arg(p.Bar(f)->width())
            .arg(width);
      }
      const QString text = BarText(f);
      if (p.Bar(f)->text() != text) {
        return QStringLiteral("bar %1 reads \"%2\", expected \"%3\"")
            .arg(f)
            .arg(p.Bar(f)->text(), text);
      }
    }
    return {};
  }

 private:
  dice::reference::TallyModel tally_;
};
