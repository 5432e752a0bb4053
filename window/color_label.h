#pragma once

#include <QColor>
#include <QLabel>
#include <optional>

class QEvent;
class QPaintEvent;

namespace dice {

// A label as the window's layout draws one: its whole rectangle in its colour (or nothing, with
// no colour), its text in its font colour from the top-left corner on one line, cut off at the
// edges. A rectangle of width 0 draws nothing at all. Painting it directly costs far less than
// giving every label a palette of its own. Its tooltip, if it has one, covers no button.
class ColorLabel final : public QLabel {
 public:
  // Without a font colour the text takes the palette's window text, or black where that reads
  // too faintly on the label's own colour (TextColorOn).
  ColorLabel(const QString& caption, std::optional<QColor> color, std::optional<QColor> fontColor,
             QWidget* parent);

  QColor FontColor() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QColor> color_;
  std::optional<QColor> fontColor_;
};

}  // namespace dice
