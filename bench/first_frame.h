#pragma once

#include <QWidget>
#include <memory>

namespace dice::bench {

// Shows `window` and returns once it has painted its first frame.
void ShowFirstFrame(QWidget& window);

// What the window would cost without anything of ours: a plain top-level widget with the same
// 13 child widgets (8 labels, 5 buttons) at the same places, with the same captions and font.
std::unique_ptr<QWidget> MakeBareWindow();

// A top-level widget of the same size and nothing in it: what any Qt window costs.
std::unique_ptr<QWidget> MakeEmptyWindow();

}  // namespace dice::bench
