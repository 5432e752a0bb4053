#include "window/color_label.h"

#include <QPainter>
#include <QPalette>

#include "window/colors.h"

ColorLabel::ColorLabel(const QString& caption, std::optional<QColor> color,
                       std::optional<QColor> fontColor, QWidget* parent)
    : QLabel(parent), color_(color), fontColor_(fontColor) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setText(caption);
}

QColor ColorLabel::FontColor() const {
  if (fontColor_) {
    return *fontColor_;
  }
  const QColor windowText = palette().color(QPalette::WindowText);
  return color_ ? dice::TextColorOn(*color_, windowText) : windowText;
}

void ColorLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (color_) {
    painter.fillRect(rect(), *color_);
  }
  painter.setPen(FontColor());
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text());
}
