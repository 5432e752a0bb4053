#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QEvent;
class QWidget;

namespace dice {

// Where the top-left corner of a tooltip of `size` goes when the pointer rests at `pointer`, so
// that it lies within `screen` and covers neither the pointer nor any of `keepClear`: above the
// pointer, or else to its right, or to its left, or else below it and below whatever of
// `keepClear` it would cover there. Where none of these fits, just below the pointer, as
// toolkits place tooltips.
QPoint ToolTipPosition(QSize size, QPoint pointer, const QRect& screen,
                       const QList<QRect>& keepClear);

// What a control with a tooltip does with an event, so that its tooltip is in nobody's way: on a
// pointer resting on it, Qt's own tooltip is shown where it covers none of the buttons of the
// control's window, so that a click on one of them is never caught by a tooltip on its way; on
// the pointer leaving it, the tooltip closes at once, where Qt would keep it a moment longer.
// Returns whether the event is done with; it is not for a control without a tooltip, whose
// event goes on to its parent, as for any widget.
bool HandleToolTipEvent(QWidget* control, QEvent* event);

}  // namespace dice
