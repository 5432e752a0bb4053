#pragma once

#include <QColor>

namespace dice {

// The fixed colours the window's layout names. All but clGradientActiveCaption, which follows
// the desktop, are plain RGB values. The form itself and the status line are drawn in the
// desktop's own palette.
enum class NamedColor {
  clSilver,
  clRed,
  clSkyBlue,
  clYellow,
  clLime,
  clPurple,
  clWhite,
  clBlack,
  clGradientActiveCaption,
};

QColor ColorOf(NamedColor color);

// How far apart two colours read, as the ratio of their relative luminances (each plus 0.05),
// from 1 (the same) to 21 (black and white), as the Web Content Accessibility Guidelines measure
// it.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour to draw the desktop's window text in over one of the layout's fixed colours. On a
// light desktop that is the window text itself, as designed; on a dark one the window text is
// light and would vanish on silver or lime, so black, the design's own text colour, keeps the
// contrast instead. The desktop's text is kept wherever it reaches 4.5:1, the guidelines'
// minimum for text of this size.
QColor TextColorOn(const QColor& background, const QColor& windowText);

}  // namespace dice
