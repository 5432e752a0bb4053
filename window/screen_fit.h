#pragma once

#include <QPoint>
#include <QRect>

namespace dice {

// Where a window whose outer rectangle is `window` goes so that it lies within `area`, the part
// of the screen that panels leave free: where it is, if it fits; otherwise moved the least that
// makes it fit. A window larger than the area in one direction starts at the area's top or left
// edge, so that its title bar and its first controls can be reached.
QPoint PositionWithin(const QRect& window, const QRect& area);

}  // namespace dice
