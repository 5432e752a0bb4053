#include "window/window_font.h"

#include <QString>

namespace dice {

QStringList WindowsFontFamilies() {
  return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic")};
}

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
