#include "window/program_icon.h"

#include <QSize>
#include <QString>

namespace dice {

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 64}) {
    icon.addFile(QStringLiteral(":/icons/dicetally-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace dice
