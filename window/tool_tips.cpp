#include "window/tool_tips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace dice {

namespace {

constexpr int kGap = 4;  // pixels between the pointer and a tooltip above or left of it
// How far an arrow pointer reaches right and down from its tip, which Qt also keeps its tooltips
// clear of.
constexpr int kPointerReach = 16;

// `start` moved the least that makes a span of `length` lie within [first, last].
int Within(int start, int length, int first, int last) {
  return std::max(first, std::min(start, last - length + 1));
}

bool Covers(const QRect& tip, const QList<QRect>& keepClear) {
  return std::any_of(keepClear.begin(), keepClear.end(),
                     [&tip](const QRect& control) { return tip.intersects(control); });
}

}  // namespace

QPoint ToolTipPosition(QSize size, QPoint pointer, const QRect& screen,
                       const QList<QRect>& keepClear) {
  const int h = size.height();
  const int beside = Within(pointer.y() - h / 2, h, screen.top(), screen.bottom());
  const QRect pointerArea(pointer, QSize(kPointerReach, kPointerReach));
  const auto fits = [&](const QRect& tip) {
    return screen.contains(tip) && !tip.intersects(pointerArea) && !Covers(tip, keepClear);
  };
  const QRect above(QPoint(Within(pointer.x(), size.width(), screen.left(), screen.right()),
                           pointer.y() - kGap - h),
                    size);
  const QRect right(QPoint(pointer.x() + kPointerReach, beside), size);
  const QRect left(QPoint(pointer.x() - kGap - size.width(), beside), size);
  for (const QRect& tip : {above, right, left}) {
    if (fits(tip)) {
      return tip.topLeft();
    }
  }
  // Below, then further down past each control it would cover, one at a time.
  const QRect justBelow = above.translated(0, kGap + h + kPointerReach);
  QRect below = justBelow;
  for (qsizetype passed = 0; passed < keepClear.size(); ++passed) {
    const auto covered = std::find_if(keepClear.begin(), keepClear.end(),
                                      [&below](const QRect& c) { return below.intersects(c); });
    if (covered == keepClear.end()) {
      break;
    }
    below.moveTop(covered->bottom() + 1 + kGap);
  }
  return fits(below) ? below.topLeft() : justBelow.topLeft();
}

namespace {

// The tooltip Qt shows now, if any: there is one at a time.
QWidget* ShownToolTip() {
  const QList<QWidget*> windows = QApplication::topLevelWidgets();
  const auto tip = std::find_if(windows.begin(), windows.end(), [](const QWidget* window) {
    return window->windowType() == Qt::ToolTip && window->isVisible() &&
           qobject_cast<const QLabel*>(window) != nullptr;
  });
  return tip == windows.end() ? nullptr : *tip;
}

QRect GlobalRect(const QWidget* widget) {
  return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

}  // namespace

bool HandleToolTipEvent(QWidget* control, QEvent* event) {
  if (event->type() == QEvent::ToolTip && !control->toolTip().isEmpty()) {
    const QPoint pointer = static_cast<QHelpEvent*>(event)->globalPos();
    // Qt shows the tip and keeps it, or hides it when the pointer leaves the control's rectangle;
    // then it goes where it is in nobody's way.
    QToolTip::showText(pointer, control->toolTip(), control, control->rect());
    if (QWidget* const tip = ShownToolTip()) {
      QList<QRect> buttons;
      for (const QAbstractButton* button : control->window()->findChildren<QAbstractButton*>()) {
        buttons << GlobalRect(button);
      }
      tip->move(
          dice::ToolTipPosition(tip->size(), pointer, control->screen()->geometry(), buttons));
    }
    return true;
  }
  if (event->type() == QEvent::Leave) {
    if (QWidget* const tip = ShownToolTip()) {
      tip->hide();
    }
  }
  return false;
}

}  // namespace dice
