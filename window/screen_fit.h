#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QScreen;

namespace dice {

// A screen as Qt shows it to the windows on it, in logical pixels.
struct ScreenArea {
  QRect available;  // the part that panels leave free
  QPoint origin;    // the screen's top-left corner, where logical and device pixels coincide
  double ratio;     // device pixels per logical pixel
};

ScreenArea ScreenAreaOf(const QScreen& screen);

// The client rectangle of a window whose outer rectangle is designed as `outer` and whose frame
// is `frame` wide on each side (all zero while no window manager has framed it): the design
// where the frame then lies within the screen's available area, otherwise moved the least that
// makes it. A window larger than the area is also cut at its right or bottom edge to the area,
// so that the frame's title bar and its buttons stay on the screen and the controls keep their
// places from the top-left corner.
//
// Qt rounds to the nearest pixel whenever it converts between logical and device pixels: the
// window's place and size on the way out, the screen's area and the frame on the way in. At a
// fractional ratio the logical area can reach half a pixel past the screen, and the frame be up
// to half a logical pixel wider on each side than it looks. The fit is made in device pixels
// against the widest frame and the smallest area that those rounded figures can stand for, so
// that no device pixel of the frame falls off the area.
QRect ClientWithin(const QRect& outer, const QMargins& frame, const ScreenArea& screen);

}  // namespace dice
