#include "window/window_font.h"

#include <QString>
#include <QStringList>

namespace dice {

QFont WindowFont() {
  QFont font;
  // The Windows faces first, then the families of the fonts the package may bring, one of which
  // is always installed with it. MS PGothic, by its Japanese and its English name, comes with
  // every Windows from Vista to 11 in every language (XP: with East Asian support), and its
  // metrics, a line exactly the character height, are the layout's. Where it has been removed,
  // Windows' own Japanese UI faces stand in, though their lines are taller: Yu Gothic UI (10 and
  // 11), or Meiryo UI (7 to 8.1, and 10 and 11 with the Japanese supplemental fonts).
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                    QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
                    QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                    QStringLiteral("Noto Sans CJK JP")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(12);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

}  // namespace dice
