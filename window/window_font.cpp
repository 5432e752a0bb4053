#include "window/window_font.h"

#include <QString>
#include <QStringList>

namespace dice {

QFont WindowFont() {
  QFont font;
  // The Windows face first, then the families of the fonts the package may bring, one of which
  // is always installed with it.
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                    QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                    QStringLiteral("Noto Sans CJK JP")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(12);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

}  // namespace dice
