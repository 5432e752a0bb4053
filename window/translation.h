#pragma once

#include <QTranslator>

class QLocale;

namespace dice {

// The program's own texts in a desktop's language, for as long as this lives. A language whose
// translation is built into the program has its own; every other has English, the language the
// texts are written in, whose translation holds only the plural forms of the texts that count
// ("1 roll", "2 rolls").
class Translation {
 public:
  explicit Translation(const QLocale& language);

 private:
  // Takes itself out of the application's translators when it goes.
  QTranslator translator_;
};

}  // namespace dice
