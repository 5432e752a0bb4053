#include "window/translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

Translation::Translation(const QLocale& language) {
  // The translations built into the program, as ":/i18n/dicetally_ja.qm" and so on, tried in
  // the order of the desktop's languages.
  if (translator_.load(language, QStringLiteral("dicetally"), QStringLiteral("_"),
                       QStringLiteral(":/i18n"))) {
    QCoreApplication::installTranslator(&translator_);
  }
}
