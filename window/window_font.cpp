#include "window/window_font.h"

#include <QString>

namespace dice {

namespace {

// The faces Windows itself ships, first. MS PGothic, by its Japanese and its English name, comes
// with every Windows from Vista to 11 in every language (XP: with East Asian support), and its
// metrics, a line exactly the character height, are the layout's. Where it has been removed,
// Windows' own Japanese UI faces stand in, though their lines are taller: Yu Gothic UI (10 and
// 11), or Meiryo UI (7 to 8.1, and 10 and 11 with the Japanese supplemental fonts).
QStringList WindowsFontFamilies() {
  return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
          QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI")};
}

}  // namespace

// Each the family that its package's font file declares: IPA's, VL Gothic's and Noto CJK's
// proportional Gothic faces.
QStringList PackagedFontFamilies() {
  return {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
          QStringLiteral("Noto Sans CJK JP")};
}

QFont WindowFont() {
  QFont font;
  font.setFamilies(WindowsFontFamilies() + PackagedFontFamilies());
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(12);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

}  // namespace dice
