#include "window/colors.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace dice {

namespace {

QColor ToQColor(Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

Rgb ToRgb(const QColor& color) {
  return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
          static_cast<std::uint8_t>(color.blue())};
}

}  // namespace

QColor ColorOf(NamedColor color) {
#ifdef Q_OS_WIN
  // Only Windows has this system colour; elsewhere the design's value, its Windows default.
  if (color == NamedColor::clGradientActiveCaption) {
    const COLORREF value = GetSysColor(COLOR_GRADIENTACTIVECAPTION);
    return QColor(GetRValue(value), GetGValue(value), GetBValue(value));
  }
#endif
  return ToQColor(ColorDesignOf(color).rgb);
}

double ContrastRatio(const QColor& a, const QColor& b) { return ContrastRatio(ToRgb(a), ToRgb(b)); }

QColor TextColorOn(const QColor& background, const QColor& windowText) {
  const Rgb text = ToRgb(windowText);
  return TextColorOn(ToRgb(background), text) == text ? windowText : ColorOf(NamedColor::clBlack);
}

}  // namespace dice
