#include "window/colors.h"

#include <algorithm>
#include <cmath>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace dice {

namespace {

// The right-hand end of an active title bar's colour gradient. Only Windows has such a system
// colour; elsewhere its default on current Windows desktops stands in.
QColor GradientActiveCaption() {
#ifdef Q_OS_WIN
  const COLORREF color = GetSysColor(COLOR_GRADIENTACTIVECAPTION);
  return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
#else
  return QColor(185, 209, 234);
#endif
}

}  // namespace

QColor ColorOf(NamedColor color) {
  switch (color) {
    case NamedColor::clSilver:
      return QColor(192, 192, 192);
    case NamedColor::clRed:
      return QColor(255, 0, 0);
    case NamedColor::clSkyBlue:
      return QColor(166, 202, 240);
    case NamedColor::clYellow:
      return QColor(255, 255, 0);
    case NamedColor::clLime:
      return QColor(0, 255, 0);
    case NamedColor::clPurple:
      return QColor(128, 0, 128);
    case NamedColor::clWhite:
      return QColor(255, 255, 255);
    case NamedColor::clBlack:
      return QColor(0, 0, 0);
    case NamedColor::clGradientActiveCaption:
      return GradientActiveCaption();
  }
  return {};
}

namespace {

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
double Luminance(const QColor& color) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) +
         0.0722 * linear(color.blue());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextColorOn(const QColor& background, const QColor& windowText) {
  constexpr double kLeastContrast = 4.5;
  return ContrastRatio(background, windowText) >= kLeastContrast ? windowText
                                                                 : ColorOf(NamedColor::clBlack);
}

}  // namespace dice
