#include "window/window_texts.h"

#include <QLatin1Char>
#include <cstddef>

// Translated once, when the window is made: a click only fills in the numbers.
WindowTexts::WindowTexts()
    : buttonDescriptions_{tr("Roll the die once"), tr("Roll the die 10 times"),
                          tr("Roll the die 100 times"), tr("Roll the die 1000 times"),
                          tr("Set every count to zero")},
      //: A bar's share of all rolls: its whole percent (%1, rounded down), the rolls of its face
      //: (%2) and all rolls since the reset (%3).
      share_(tr("%1%, %2 of %3 rolls")),
      //: What a bar shows after a reset, when nothing has been rolled since.
      noRolls_(tr("no rolls")),
      //: A bar's name for a screen reader: the face (%1, 1 to 6) and the bar's share (%2).
      barName_(tr("Face %1: %2")),
      //: The chart's last line: all rolls since the reset.
      total_(tr("Total: %1 rolls")),
      //: The chart after a reset, when nothing has been rolled since.
      chartNoRolls_(tr("No rolls")) {}

const QString& WindowTexts::ButtonDescription(int button) const {
  return buttonDescriptions_[static_cast<std::size_t>(button - 1)];
}

QString WindowTexts::BarShare(const dice::Picture& picture, int face) const {
  if (picture.total == 0) {
    return noRolls_;
  }
  const dice::BarPicture& bar = picture.Bar(face);
  // One pass over the pattern: a translation may put the numbers in any order.
  return share_.arg(QString::number(bar.percent.value_or(0)), QString::number(bar.count),
                    QString::number(picture.total));
}

QString WindowTexts::BarName(int face, const QString& share) const {
  return barName_.arg(QString::number(face), share);
}

QString WindowTexts::ChartDescription(const dice::Picture& picture,
                                      const std::array<QString, dice::kFaces>& barNames) const {
  if (picture.total == 0) {
    return chartNoRolls_;
  }
  QString text;
  for (const QString& name : barNames) {
    text += name + QLatin1Char('\n');
  }
  return text + total_.arg(picture.total);
}
