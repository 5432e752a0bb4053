#include "window/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace dice {

Translation::Translation(const QLocale& language) {
  // Built into the program as ":/i18n/dicetally_ja.qm" and so on, named by the language's code,
  // and by its script's too for a language written in more than one: Chinese in Simplified
  // characters is "zh_Hans", which Traditional ("zh_Hant") does not share. The web page
  // chooses among the same names (language_choice.js, chooseLanguage). The desktop's languages
  // are tried in its order of preference, and a region never matters: "pt-PT" has Portuguese.
  const auto file = [](const QString& name) {
    return QStringLiteral(":/i18n/dicetally_%1.qm").arg(name);
  };
  QString chosen = file(QStringLiteral("en"));
  for (const QString& tag : language.uiLanguages()) {
    const QLocale each(tag);
    const QString code = QLocale::languageToCode(each.language());
    const QString scripted = code + QLatin1Char('_') + QLocale::scriptToCode(each.script());
    if (QFile::exists(file(scripted))) {
      chosen = file(scripted);
      break;
    }
    if (QFile::exists(file(code))) {
      chosen = file(code);
      break;
    }
  }
  if (translator_.load(chosen)) {
    QCoreApplication::installTranslator(&translator_);
  }
}

}  // namespace dice
