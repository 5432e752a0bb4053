#include "window/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QString>

Translation::Translation(const QLocale& language) {
  // English is the language the texts are written in.
  if (language.language() == QLocale::English || language.language() == QLocale::C) {
    return;
  }
  // Another language has a translation where the program holds one, as
  // ":/i18n/dicetally_ja.qm" and so on.
  const QString file =
      QStringLiteral(":/i18n/dicetally_%1.qm").arg(QLocale::languageToCode(language.language()));
  if (QFile::exists(file) && translator_.load(file)) {
    QCoreApplication::installTranslator(&translator_);
  }
}
