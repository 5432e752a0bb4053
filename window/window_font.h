#pragma once

#include <QFont>

namespace dice {

// The window's Japanese font, 12 pixels high. Where it is not installed, a face with the same
// metrics stands in, so that "回" and the full-width "１" always render.
QFont WindowFont();

}  // namespace dice
