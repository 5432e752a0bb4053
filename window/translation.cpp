#include "window/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QString>

namespace dice {

Translation::Translation(const QLocale& language) {
  // Built into the program as ":/i18n/dicetally_ja.qm" and so on.
  const auto file = [](QLocale::Language of) {
    return QStringLiteral(":/i18n/dicetally_%1.qm").arg(QLocale::languageToCode(of));
  };
  const QString own = file(language.language());
  if (translator_.load(QFile::exists(own) ? own : file(QLocale::English))) {
    QCoreApplication::installTranslator(&translator_);
  }
}

}  // namespace dice
