#include "window/screen_fit.h"

#include <QScreen>
#include <QtGlobal>
#include <cmath>

namespace dice {

namespace {

// A stretch of one axis, relative to the screen's origin.
struct Span {
  int start;
  int length;
};

// `value` converted by `scale`, rounded as Qt rounds every conversion between logical and
// device pixels, relative to the screen's origin.
int Scaled(int value, double scale) { return qRound(value * scale); }

// The largest value that `scale` converts to at most `limit`.
int LargestScaledWithin(int limit, double scale) {
  int value = static_cast<int>(std::floor((limit + 0.5) / scale)) + 1;
  while (Scaled(value, scale) > limit) {
    --value;
  }
  return value;
}

// The smallest value that `scale` converts to at least `least`.
int SmallestScaledFrom(int least, double scale) {
  return LargestScaledWithin(least - 1, scale) + 1;
}

// The client's stretch of one axis in logical pixels, for the frame's stretch `outer` as
// designed, with `before` and `after` logical pixels of frame on either side of the client, in
// the screen's available stretch `area`.
Span ClientSpan(Span outer, int before, int after, Span area, double ratio) {
  // In device pixels: what every device area that Qt would show as `area` covers, less the
  // widest frame that Qt would show as `before` and `after`.
  const double toLogical = 1 / ratio;
  const int first =
      LargestScaledWithin(area.start, toLogical) + LargestScaledWithin(before, toLogical);
  const int end = SmallestScaledFrom(area.start, toLogical) +
                  SmallestScaledFrom(area.length, toLogical) -
                  LargestScaledWithin(after, toLogical);

  // The design where it fits; otherwise moved back until its far edge fits, but never past the
  // near edge, where the title bar is; then cut at the far edge if it is still past it.
  Span client{outer.start + before, outer.length - before - after};
  const auto clientEnd = [&client, ratio] {
    return Scaled(client.start, ratio) + Scaled(client.length, ratio);
  };
  if (clientEnd() > end) {
    client.start = LargestScaledWithin(end - Scaled(client.length, ratio), ratio);
  }
  if (Scaled(client.start, ratio) < first) {
    client.start = SmallestScaledFrom(first, ratio);
  }
  if (clientEnd() > end) {
    client.length = LargestScaledWithin(end - Scaled(client.start, ratio), ratio);
  }
  return client;
}

}  // namespace

ScreenArea ScreenAreaOf(const QScreen& screen) {
  return {screen.availableGeometry(), screen.geometry().topLeft(), screen.devicePixelRatio()};
}

QRect ClientWithin(const QRect& outer, const QMargins& frame, const ScreenArea& screen) {
  const QRect designed = outer.translated(-screen.origin);
  const QRect area = screen.available.translated(-screen.origin);
  const Span x = ClientSpan({designed.x(), designed.width()}, frame.left(), frame.right(),
                            {area.x(), area.width()}, screen.ratio);
  const Span y = ClientSpan({designed.y(), designed.height()}, frame.top(), frame.bottom(),
                            {area.y(), area.height()}, screen.ratio);
  return QRect(x.start, y.start, x.length, y.length).translated(screen.origin);
}

}  // namespace dice
