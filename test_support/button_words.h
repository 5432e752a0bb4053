#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// What Button1 to Button5 do, in the tests' own words: each button's tooltip and accessible
// description, in each language the window speaks, from the tests' one table of them
// (tests/button_words.json), never from the program's translations.
namespace button_words {

inline QStringList In(const char* language) {
  QFile table(QStringLiteral(DICETALLY_BUTTON_WORDS));
  if (!table.open(QIODevice::ReadOnly)) {
    qFatal("cannot read %s", DICETALLY_BUTTON_WORDS);
  }
  QStringList words;
  for (const QJsonValue word :
       QJsonDocument::fromJson(table.readAll()).object()[QLatin1String(language)].toArray()) {
    words << word.toString();
  }
  return words;
}

inline QStringList English() { return In("en"); }
inline QStringList Japanese() { return In("ja"); }

}  // namespace button_words
