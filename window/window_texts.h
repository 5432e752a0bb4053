#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>

#include "display/buttons.h"
#include "display/display.h"

namespace dice {

// The words that explain the window, in the desktop's language: what each button does, each
// bar's name, which a screen reader reads and its tooltip shows, and the chart's tooltip. They
// are read from the translations installed when the texts are made, a count's plural form when
// it is told. The captions and the status line are the design's own and are never translated.
class WindowTexts {
  Q_DECLARE_TR_FUNCTIONS(WindowTexts)

 public:
  WindowTexts();

  // What button 1 to 5 ("１回" ... "RESET") does, as its design says it in words.
  const QString& ButtonDescription(int button) const;

  // A bar's share and count, "16%, 167 of 1000 rolls" ("1 of 1 roll"), or "no rolls" after a
  // reset.
  QString BarShare(const dice::Picture& picture, int face) const;
  // A bar as a screen reader names it and its tooltip shows it: its face, then its share,
  // "Face 3: 16%, 167 of 1000 rolls".
  QString BarName(int face, const QString& share) const;
  // The whole chart: the six bars' names, a line each, then "Total: 1000 rolls" ("Total: 1
  // roll"); after a reset only "No rolls".
  QString ChartDescription(const dice::Picture& picture,
                           const std::array<QString, dice::kFaces>& barNames) const;

 private:
  std::array<QString, dice::kButtonDesigns.size()> buttonDescriptions_;
  QString noRolls_;
  QString barName_;
  QString chartNoRolls_;
};

}  // namespace dice
