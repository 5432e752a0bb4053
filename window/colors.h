#pragma once

#include <QColor>

#include "display/design.h"

namespace dice {

// The design's named colours as the window draws them: their RGB values, but for
// clGradientActiveCaption, which follows the desktop on Windows. The form itself and the status
// line are drawn in the desktop's own palette.
QColor ColorOf(NamedColor color);

// The design's contrast rules (display/design.h) over Qt's colours.
double ContrastRatio(const QColor& a, const QColor& b);
QColor TextColorOn(const QColor& background, const QColor& windowText);

}  // namespace dice
