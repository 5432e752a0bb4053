#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QList>
#include <QRawFont>
#include <QStringList>
#include <QTextStream>
#include <QWidget>
#include <algorithm>

#include "test_support/test_program.h"
#include "window/window_font.h"

namespace {

QString TextOf(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    return label->text();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    return button->text();
  }
  return {};
}

// Whether the face of `font` gives 'i' and 'W' different widths, as a proportional face does.
bool Proportional(const QRawFont& font) {
  const QList<quint32> glyphs = font.glyphIndexesForString(QStringLiteral("iW"));
  const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
  return advances.size() == 2 && advances[0].x() != advances[1].x();
}

// Whether the face of `font` itself, not a fallback, has every character of `text`.
bool Covers(const QRawFont& font, const QString& text) {
  return std::ranges::all_of(
      text.toUcs4(), [&font](char32_t character) { return font.supportsCharacter(character); });
}

}  // namespace

// What font the window takes from the fonts this machine has, for tests/font_package_test.sh.
// With --packaged-families: the families of the window's font list that Debian's font packages
// bring, a line each. Otherwise, for every control of the window, a line of its name, the family
// of the face it takes, whether that face is "proportional" or "fixed", and whether it "covers"
// or "lacks" the characters of the control's text.
int main(int argc, char* argv[]) {
  const QApplication application(argc, argv);
  QTextStream out(stdout);
  if (QApplication::arguments().contains(QStringLiteral("--packaged-families"))) {
    for (const QString& family : dice::PackagedFontFamilies()) {
      out << family << '\n';
    }
    return 0;
  }
  const TestProgram program(0U);
  for (const QWidget* control : program.form.findChildren<QWidget*>()) {
    if (control->objectName().isEmpty() || TextOf(control).isEmpty()) {
      continue;
    }
    const QRawFont face = QRawFont::fromFont(control->font());
    out << control->objectName() << '\t' << QFontInfo(control->font()).family() << '\t'
        << (Proportional(face) ? "proportional" : "fixed") << '\t'
        << (Covers(face, TextOf(control)) ? "covers" : "lacks") << '\n';
  }
  return 0;
}
