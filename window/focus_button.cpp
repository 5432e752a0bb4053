#include "window/focus_button.h"

#include <QPalette>
#include <QRect>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "window/tool_tips.h"

namespace dice {

FocusButton::FocusButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

bool FocusButton::event(QEvent* event) {
  return HandleToolTipEvent(this, event) || QPushButton::event(event);
}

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
  const QColor ink = palette().color(QPalette::ButtonText);
  painter.fillRect(QRect(edge.left(), edge.top(), edge.width(), kRing), ink);
  painter.fillRect(QRect(edge.left(), edge.bottom() - kRing + 1, edge.width(), kRing), ink);
  painter.fillRect(QRect(edge.left(), edge.top(), kRing, edge.height()), ink);
  painter.fillRect(QRect(edge.right() - kRing + 1, edge.top(), kRing, edge.height()), ink);
}

}  // namespace dice
