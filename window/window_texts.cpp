#include "window/window_texts.h"

#include <QCoreApplication>
#include <QLatin1Char>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace dice {

namespace {

// The number by which Qt chooses a count's plural form, which it takes as an int. A count past
// an int's range is told in the form of its last nine digits (plus a billion, so never "one"):
// plural rules read a number's last digits.
int PluralFormOf(std::int64_t count) {
  constexpr std::int64_t kBillion = 1'000'000'000;
  return static_cast<int>(count <= std::numeric_limits<int>::max() ? count
                                                                   : kBillion + count % kBillion);
}

}  // namespace

// Translated once, when the window is made, but for the texts whose form follows a count: a
// click fills in the numbers, and chooses those texts' forms.
WindowTexts::WindowTexts()
    :  //: What a bar shows after a reset, when nothing has been rolled since.
      noRolls_(tr("no rolls")),
      //: A bar's name for a screen reader, and its tooltip: the face (%1, 1 to 6) and the bar's
      //: share (%2).
      barName_(tr("Face %1: %2")),
      //: The chart after a reset, when nothing has been rolled since.
      chartNoRolls_(tr("No rolls")) {
  for (std::size_t button = 0; button < dice::kButtonDesigns.size(); ++button) {
    buttonDescriptions_[button] = QCoreApplication::translate(
        dice::kButtonWordsContext, dice::kButtonDesigns[button].description);
  }
}

const QString& WindowTexts::ButtonDescription(int button) const {
  return buttonDescriptions_[static_cast<std::size_t>(button - 1)];
}

QString WindowTexts::BarShare(const dice::Picture& picture, int face) const {
  if (picture.total == 0) {
    return noRolls_;
  }
  const dice::BarPicture& bar = picture.Bar(face);
  // One pass over the pattern: a translation may put the numbers in any order. The counts are
  // 64-bit, past what %n holds, so the total has a place of its own.
  //: A bar's share of all rolls: its whole percent (%1, rounded down), the rolls of its face
  //: (%2) and all rolls since the reset (%3), whose number chooses the plural form.
  return tr("%1%, %2 of %3 roll(s)", nullptr, PluralFormOf(picture.total))
      .arg(QString::number(bar.percent.value_or(0)), QString::number(bar.count),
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
  //: The chart's last line: all rolls since the reset (%1), whose number chooses the plural
  //: form.
  return text + tr("Total: %1 roll(s)", nullptr, PluralFormOf(picture.total)).arg(picture.total);
}

}  // namespace dice
