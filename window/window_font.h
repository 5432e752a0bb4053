#pragma once

#include <QFont>
#include <QStringList>

namespace dice {

// The window's Japanese font, 12 pixels high: Windows' own face where it is installed, else one
// of the faces of the packaged fonts, each a proportional Gothic like it, so that "回" and the
// full-width "１" always render.
QFont WindowFont();

// The families WindowFont() asks for after the faces that Windows ships: those of the Debian
// font packages that the program's package depends on, one of which is always installed with it.
QStringList PackagedFontFamilies();

}  // namespace dice
