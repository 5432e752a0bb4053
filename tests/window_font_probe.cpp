#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QList>
#include <QLocale>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>
#include <QTextStream>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <set>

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

// The faces that draw `text` in `font`, fallbacks among them, by family, and whether every
// character has a glyph in them ("covers") or some show as empty boxes ("lacks").
QString FacesOf(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  while (layout.createLine().isValid()) {
  }
  layout.endLayout();
  std::set<QString> families;
  bool covers = true;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    families.insert(run.rawFont().familyName());
    const QList<quint32> glyphs = run.glyphIndexes();
    covers = covers && std::ranges::none_of(glyphs, [](quint32 glyph) { return glyph == 0; });
  }
  QStringList names(families.begin(), families.end());
  return names.join(QLatin1Char(',')) + QLatin1Char('\t') +
         QLatin1String(covers ? "covers" : "lacks");
}

}  // namespace

// What font the window takes from the fonts this machine has, for tests/font_package_test.sh.
// With --packaged-families: the families of the window's font list that Debian's font packages
// bring, a line each. Otherwise, for every control of the window, a line of its name, the family
// of the face it takes, whether that face is "proportional" or "fixed", and whether it "covers"
// or "lacks" the characters of the control's text. With --tool-tips LANGUAGE: for every control
// with a tooltip, in the window's words in LANGUAGE ("zh_CN"), a line of its name, the families
// of the faces that draw the tooltip in the desktop's tooltip font, fallbacks among them, and
// whether they "cover" or "lack" its characters.
int main(int argc, char* argv[]) {
  const QApplication application(argc, argv);
  QTextStream out(stdout);
  const QStringList arguments = QApplication::arguments();
  if (arguments.contains(QStringLiteral("--packaged-families"))) {
    for (const QString& family : dice::PackagedFontFamilies()) {
      out << family << '\n';
    }
    return 0;
  }
  if (const qsizetype at = arguments.indexOf(QStringLiteral("--tool-tips"));
      at >= 0 && at + 1 < arguments.size()) {
    const TestProgram program(0U, QLocale(arguments[at + 1]));
    program.Click(4);  // the bars' and the chart's tooltips, with counts
    for (const QWidget* control : program.form.findChildren<QWidget*>()) {
      if (!control->objectName().isEmpty() && !control->toolTip().isEmpty()) {
        out << control->objectName() << '\t' << FacesOf(control->toolTip(), QToolTip::font())
            << '\n';
      }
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
