#include "window/focus_button.h"

#include <QPainter>
#include <QPalette>
#include <QRect>

FocusButton::FocusButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void FocusButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) {
    return;
  }
  // Whole pixels at every scale: four bands, with no smoothing to blur their edges. The caption
  // sits well inside them.
  constexpr int kRing = 2;
  const QRect edge = rect();
  const QColor ink = palette().color(QPalette::ButtonText);
  QPainter painter(this);
  painter.fillRect(QRect(edge.left(), edge.top(), edge.width(), kRing), ink);
  painter.fillRect(QRect(edge.left(), edge.bottom() - kRing + 1, edge.width(), kRing), ink);
  painter.fillRect(QRect(edge.left(), edge.top(), kRing, edge.height()), ink);
  painter.fillRect(QRect(edge.right() - kRing + 1, edge.top(), kRing, edge.height()), ink);
}
