#include "window/screen_fit.h"

#include <algorithm>

namespace dice {

namespace {

// The start of a span of `length` at `start`, moved the least to lie within [first, first +
// room); at `first` when it is longer than the room.
int StartWithin(int start, int length, int first, int room) {
  return std::max(first, std::min(start, first + room - length));
}

}  // namespace

QPoint PositionWithin(const QRect& window, const QRect& area) {
  return {StartWithin(window.x(), window.width(), area.x(), area.width()),
          StartWithin(window.y(), window.height(), area.y(), area.height())};
}

}  // namespace dice
