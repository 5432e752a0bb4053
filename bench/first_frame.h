#pragma once

#include <QWidget>
#include <memory>

namespace dice::bench {

// Shows `window` and returns once it has painted its first frame.
void ShowFirstFrame(QWidget& window);

// What the window would cost without anything of ours: a plain top-level widget with the same
// title, icon and font and the same 13 child widgets (8 labels, 5 buttons) at the same places,
// with the same captions and the buttons' Return-and-Enter flag. It rebuilds the layout on
// purpose, with plain widgets and none of the window's code, so the comparison measures ours.
std::unique_ptr<QWidget> MakeBareWindow();

// The first way in which `bare` would make Qt do other work than `window` does: in the font
// (families included), the title, the icon's sizes, or any child's kind, caption, geometry or flag,
// in creation order. Empty when there is none, as there must be for the two to measure only our own
// code.
QString DifferenceFrom(const QWidget& window, const QWidget& bare);

// A top-level widget of the same size and nothing in it: what any Qt window costs.
std::unique_ptr<QWidget> MakeEmptyWindow();

}  // namespace dice::bench
