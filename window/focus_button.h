#pragma once

#include <QPushButton>

class QEvent;
class QPaintEvent;

namespace dice {

// A push button whose keyboard focus anyone can see: while it has the focus, a ring 2 pixels
// wide runs along its edge in its caption's colour, which the desktop chooses to stand out on the
// button face, and so on the form around it, drawn in the same colour. Without the focus it is
// the style's own button, and to assistive technology it is a push button like any other. Its
// tooltip covers no button, itself included.
class FocusButton final : public QPushButton {
 public:
  FocusButton(const QString& caption, QWidget* parent);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace dice
