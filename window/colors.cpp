#include "window/colors.h"

#include <QGuiApplication>
#include <QPalette>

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
    case NamedColor::clBtnFace:
      return QGuiApplication::palette().color(QPalette::Button);
    case NamedColor::clWindowText:
      return QGuiApplication::palette().color(QPalette::WindowText);
    case NamedColor::clGradientActiveCaption:
      return GradientActiveCaption();
  }
  return {};
}

}  // namespace dice
