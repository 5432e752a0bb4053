#include "window/focus_button.h"

#include <QPalette>
#include <QRect>
#include <QStyleOptionButton>
#include <QStylePainter>

FocusButton::FocusButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void FocusButton::paintEvent(QPaintEvent* /*event*/) {
  // The style's own button, as QPushButton paints it, and the ring with the same painter.
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  painter.drawControl(QStyle::CE_PushButton, option);
  if (!hasFocus()) {
    return;
  }
  // Whole pixels at every scale: four bands, with no smoothing to blur their edges. The caption
  // sits well inside them.
  constexpr int kRing = 2;
  const QRect edge = rect();
  const QRect bands[] = {
      {edge.left(), edge.top(), edge.width(), kRing},
      {edge.left(), edge.bottom() - kRing + 1, edge.width(), kRing},
      {edge.left(), edge.top() + kRing, kRing, edge.height() - 2 * kRing},
      {edge.right() - kRing + 1, edge.top() + kRing, kRing, edge.height() - 2 * kRing}};
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette().color(QPalette::ButtonText));
  painter.drawRects(bands, 4);
}
