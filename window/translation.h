#pragma once

#include <QTranslator>

class QLocale;

// The program's own texts in a desktop's language, for as long as this lives. Only a language
// whose translation is built into the program has one; in every other the texts stay in
// English, the language they are written in.
class Translation {
 public:
  explicit Translation(const QLocale& language);

 private:
  // Takes itself out of the application's translators when it goes.
  QTranslator translator_;
};
