#pragma once

#include <QIcon>

namespace dice {

// The program's icon, in the sizes title bars and task switchers ask for: the PNGs the package
// installs, built into the program as a resource.
QIcon ProgramIcon();

}  // namespace dice
