#include "window/color_label.h"

#include <QPainter>
#include <QPalette>

#include "window/colors.h"
#include "window/tool_tips.h"

namespace dice {

ColorLabel::ColorLabel(const QString& caption, std::optional<QColor> color,
                       std::optional<QColor> fontColor, QWidget* parent)
    : QLabel(parent), color_(color), fontColor_(fontColor) {
  // With a colour, the label paints every pixel of its rectangle: Qt then leaves out what lies
  // beneath it when it paints the form, a 500 x 200 fill for the chart alone.
  if (color_ && color_->alpha() == 255) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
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

bool ColorLabel::event(QEvent* event) {
  return HandleToolTipEvent(this, event) || QLabel::event(event);
}

void ColorLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (color_) {
    painter.fillRect(rect(), *color_);
  }
  painter.setPen(FontColor());
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text());
}

}  // namespace dice
