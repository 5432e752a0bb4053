#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace dice {

// Where the top-left corner of a tooltip of `size` goes when the pointer rests at `pointer`, so
// that it lies within `screen` and covers neither the pointer nor any of `keepClear`: above the
// pointer, or else to its right, or to its left, or else below it and below whatever of
// `keepClear` it would cover there. Where none of these fits, just below the pointer, as
// toolkits place tooltips.
QPoint ToolTipPosition(QSize size, QPoint pointer, const QRect& screen,
                       const QList<QRect>& keepClear);

}  // namespace dice

// Shows the tooltips of the controls it watches where they cover none of the controls it keeps
// clear, so that a click on one of those is never caught by a tooltip on its way, and closes
// each tooltip the moment the pointer leaves its control. The tooltips are Qt's own.
class ToolTipPlacer final : public QObject {
 public:
  ToolTipPlacer(const QList<QWidget*>& keepClear, QObject* parent);

  // From now on places the tooltips of `control`.
  void Watch(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<QWidget*> keepClear_;
};
