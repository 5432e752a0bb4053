#pragma once

#include <QColor>

namespace dice {

// The colours the window is drawn in, by the names its layout gives them. Most are fixed RGB
// values; clBtnFace, clWindowText and clGradientActiveCaption follow the desktop.
enum class NamedColor {
  clSilver,
  clRed,
  clSkyBlue,
  clYellow,
  clLime,
  clPurple,
  clWhite,
  clBlack,
  clBtnFace,
  clWindowText,
  clGradientActiveCaption,
};

QColor ColorOf(NamedColor color);

}  // namespace dice
