// The words that explain the window, in English and in Japanese: what the buttons do, each bar's
// share and name, the chart's tooltip. The window follows the language it is given in those
// words only: its captions, its status line and every pixel it draws stay the same.
#include "window/window_texts.h"

#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>
#include <QTest>
#include <array>
#include <cstdint>
#include <optional>

#include "display/display.h"
#include "test_support/button_words.h"
#include "test_support/test_program.h"
#include "test_support/window_model.h"
#include "window/translation.h"

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kJapanese(QLocale::Japanese, QLocale::Japan);

// A picture as a thousand rolls leave it, written out by hand.
dice::Picture ThousandRolls() {
  dice::Picture picture;
  picture.rolledFace = 2;
  picture.total = 1000;
  picture.rolledFaceCount = 166;
  picture.bars = {
      {{83, 16, 167}, {83, 16, 166}, {80, 16, 161}, {87, 17, 175}, {82, 16, 165}, {83, 16, 166}}};
  return picture;
}

// The chart's tooltip made the way the window makes it, from the bars' names.
QString ChartOf(const dice::WindowTexts& texts, const dice::Picture& picture) {
  std::array<QString, dice::kFaces> names;
  for (int face = 1; face <= dice::kFaces; ++face) {
    names[static_cast<std::size_t>(face - 1)] = texts.BarName(face, texts.BarShare(picture, face));
  }
  return texts.ChartDescription(picture, names);
}

// The languages' table that the page's tests run too.
QJsonObject LanguageCases() {
  QFile file(QStringLiteral(":/language_cases.json"));
  if (!file.open(QIODevice::ReadOnly)) {
    qFatal("language_cases.json is not built into the test");
  }
  return QJsonDocument::fromJson(file.readAll()).object();
}

}  // namespace

class WindowTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void texts_data() {
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("share");  // of face 1 after a thousand rolls
    QTest::addColumn<QString>("name");   // of face 4
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QString>("resetName");  // of face 1
    QTest::addColumn<QString>("resetChart");
    QTest::newRow("English") << kEnglish << button_words::English() << "16%, 167 of 1000 rolls"
                             << "Face 4: 17%, 175 of 1000 rolls"
                             << "Face 1: 16%, 167 of 1000 rolls\n"
                                "Face 2: 16%, 166 of 1000 rolls\n"
                                "Face 3: 16%, 161 of 1000 rolls\n"
                                "Face 4: 17%, 175 of 1000 rolls\n"
                                "Face 5: 16%, 165 of 1000 rolls\n"
                                "Face 6: 16%, 166 of 1000 rolls\n"
                                "Total: 1000 rolls"
                             << "Face 1: no rolls"
                             << "No rolls";
    QTest::newRow("Japanese") << kJapanese << button_words::Japanese() << "16%、1000回中167回"
                              << "4の目：17%、1000回中175回"
                              << "1の目：16%、1000回中167回\n"
                                 "2の目：16%、1000回中166回\n"
                                 "3の目：16%、1000回中161回\n"
                                 "4の目：17%、1000回中175回\n"
                                 "5の目：16%、1000回中165回\n"
                                 "6の目：16%、1000回中166回\n"
                                 "合計：1000回"
                              << "1の目：まだ振っていません"
                              << "まだ振っていません";
    // A language the program has no translation for: English, the texts' own.
    QTest::newRow("German, untranslated")
        << QLocale(QLocale::German, QLocale::Germany) << button_words::English()
        << "16%, 167 of 1000 rolls"
        << "Face 4: 17%, 175 of 1000 rolls"
        << "Face 1: 16%, 167 of 1000 rolls\nFace 2: 16%, 166 of 1000 rolls\n"
           "Face 3: 16%, 161 of 1000 rolls\nFace 4: 17%, 175 of 1000 rolls\n"
           "Face 5: 16%, 165 of 1000 rolls\nFace 6: 16%, 166 of 1000 rolls\nTotal: 1000 rolls"
        << "Face 1: no rolls"
        << "No rolls";
  }

  void texts() {
    QFETCH(QLocale, language);
    QFETCH(QStringList, buttons);
    QFETCH(QString, share);
    QFETCH(QString, name);
    QFETCH(QString, chart);
    QFETCH(QString, resetName);
    QFETCH(QString, resetChart);
    const dice::Translation translation(language);
    const dice::WindowTexts texts;
    for (int button = 1; button <= 5; ++button) {
      QCOMPARE(texts.ButtonDescription(button), buttons[button - 1]);
    }
    dice::Picture picture = ThousandRolls();
    QCOMPARE(texts.BarShare(picture, 1), share);
    QCOMPARE(texts.BarName(4, texts.BarShare(picture, 4)), name);
    QCOMPARE(ChartOf(texts, picture), chart);
    picture.total = 0;  // the percents stay from before the reset, as the bars' texts do
    QCOMPARE(texts.BarName(1, texts.BarShare(picture, 1)), resetName);
    QCOMPARE(ChartOf(texts, picture), resetChart);
  }

  // The words for each picture of words_cases.json, which the page's rules say too
  // (tests/web/words_rules_test.mjs): every bar's name and the chart's tooltip, in English and
  // in Japanese.
  void sameWordsAsThePage_data() {
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QJsonObject>("row");
    QFile file(QStringLiteral(":/words_cases.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray cases = QJsonDocument::fromJson(file.readAll())["cases"].toArray();
    QVERIFY(!cases.isEmpty());
    for (const QJsonValue row : cases) {
      const QByteArray name = row["name"].toString().toUtf8();
      QTest::newRow(("English, " + name).constData()) << kEnglish << row.toObject();
      QTest::newRow(("Japanese, " + name).constData()) << kJapanese << row.toObject();
    }
  }

  void sameWordsAsThePage() {
    QFETCH(QLocale, language);
    QFETCH(QJsonObject, row);
    const dice::Translation translation(language);
    const dice::WindowTexts texts;
    dice::Picture picture;
    picture.total = row["total"].toString().toLongLong();
    for (int face = 1; face <= dice::kFaces; ++face) {
      dice::BarPicture& bar = picture.Bar(face);
      bar.count = row["counts"][face - 1].toString().toLongLong();
      const int percent = row["percents"][face - 1].toInt();
      bar.percent = percent < 0 ? std::nullopt : std::optional<int>(percent);
    }
    const QJsonObject expected = row[language == kEnglish ? "en" : "ja"].toObject();
    for (int face = 1; face <= dice::kFaces; ++face) {
      QCOMPARE(texts.BarName(face, texts.BarShare(picture, face)),
               expected["names"][face - 1].toString());
    }
    QCOMPARE(ChartOf(texts, picture), expected["chart"].toString());
  }

  // A count of rolls in its plural form: English has one roll and any other number of rolls,
  // past an int's range too; an untranslated language has English; Japanese has one form.
  void pluralForms_data() {
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("share");     // of face 1, which came up in every roll
    QTest::addColumn<QString>("lastLine");  // of the chart
    QTest::newRow("English, one") << kEnglish << qint64{1} << "100%, 1 of 1 roll"
                                  << "Total: 1 roll";
    QTest::newRow("English, two") << kEnglish << qint64{2} << "100%, 2 of 2 rolls"
                                  << "Total: 2 rolls";
    QTest::newRow("English, 2^32 + 1")
        << kEnglish << qint64{4294967297} << "100%, 4294967297 of 4294967297 rolls"
        << "Total: 4294967297 rolls";
    QTest::newRow("English, three billion and one")
        << kEnglish << qint64{3000000001} << "100%, 3000000001 of 3000000001 rolls"
        << "Total: 3000000001 rolls";
    QTest::newRow("German, untranslated, one")
        << QLocale(QLocale::German, QLocale::Germany) << qint64{1} << "100%, 1 of 1 roll"
        << "Total: 1 roll";
    QTest::newRow("Japanese, one") << kJapanese << qint64{1} << "100%、1回中1回"
                                   << "合計：1回";
    QTest::newRow("Japanese, two") << kJapanese << qint64{2} << "100%、2回中2回"
                                   << "合計：2回";
  }

  void pluralForms() {
    QFETCH(QLocale, language);
    QFETCH(qint64, total);
    QFETCH(QString, share);
    QFETCH(QString, lastLine);
    const dice::Translation translation(language);
    const dice::WindowTexts texts;
    dice::Picture picture;
    picture.total = total;
    picture.Bar(1) = {500, 100, total};
    QCOMPARE(texts.BarShare(picture, 1), share);
    QVERIFY2(ChartOf(texts, picture).endsWith(QLatin1Char('\n') + lastLine),
             qPrintable(ChartOf(texts, picture)));
  }

  // The desktop's language chooses the translation, by language and script, never by region:
  // the table of language_cases.json, which the page's choice runs too
  // (tests/web/words_rules_test.mjs), told by the words of Button4.
  void languageOfTheDesktop_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("button4");
    for (const QJsonValue row : LanguageCases()["choices"].toArray()) {
      const QString tag = row["tag"].toString();
      QTest::newRow(tag.toUtf8().constData()) << tag << row["button4"].toString();
    }
  }

  void languageOfTheDesktop() {
    QFETCH(QString, tag);
    QFETCH(QString, button4);
    const dice::Translation translation{QLocale(tag)};
    QCOMPARE(dice::WindowTexts().ButtonDescription(4), button4);
  }

  // Each language's plural forms for counts of rolls, all on face 1, as Qt's rules for the
  // language choose them: the table of language_cases.json, which the page says too.
  void pluralFormsOfEachLanguage_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("name");  // of face 1
    QTest::addColumn<QString>("last");  // line of the chart
    for (const QJsonValue language : LanguageCases()["plurals"].toArray()) {
      const QString tag = language["tag"].toString();
      for (const QJsonValue row : language["rows"].toArray()) {
        const QString count = row["count"].toString();
        QTest::newRow((tag + QLatin1String(", ") + count).toUtf8().constData())
            << tag << count.toLongLong() << row["name"].toString() << row["last"].toString();
      }
    }
  }

  void pluralFormsOfEachLanguage() {
    QFETCH(QString, tag);
    QFETCH(qint64, total);
    QFETCH(QString, name);
    QFETCH(QString, last);
    const dice::Translation translation{QLocale(tag)};
    const dice::WindowTexts texts;
    dice::Picture picture;
    picture.total = total;
    picture.Bar(1) = {500, 100, total};
    QCOMPARE(texts.BarName(1, texts.BarShare(picture, 1)), name);
    QCOMPARE(ChartOf(texts, picture).split(QLatin1Char('\n')).last(), last);
  }

  // The largest counts the display can hold, every digit of them.
  void largestCounts() {
    const dice::Translation translation(kEnglish);
    const dice::WindowTexts texts;
    dice::Picture picture;
    picture.total = INT64_MAX;
    for (dice::BarPicture& bar : picture.bars) {
      bar = {500, 100, INT64_MAX};
    }
    QCOMPARE(texts.BarName(6, texts.BarShare(picture, 6)),
             QStringLiteral("Face 6: 100%, 9223372036854775807 of 9223372036854775807 rolls"));
    QVERIFY(ChartOf(texts, picture).endsWith(QStringLiteral("\nTotal: 9223372036854775807 rolls")));
  }

  // In Japanese the window explains itself in Japanese, and shows and announces just what it
  // does in English: the captions, which are also the buttons' names, and the status line.
  void japaneseWindow() {
    TestProgram english(271U, kEnglish);
    TestProgram p(271U, kJapanese);
    WindowModel e(271U);
    english.Click(3);
    p.Click(3);
    e.Click(3);
    const QStringList captions = {"１回", "10回", "100回", "1000回", "RESET"};
    const QStringList descriptions = button_words::Japanese();
    for (int button = 1; button <= 5; ++button) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(p.Button(button));
      QCOMPARE(p.Button(button)->text(), captions[button - 1]);
      QCOMPARE(accessible->text(QAccessible::Name), captions[button - 1]);
      QCOMPARE(accessible->text(QAccessible::Description), descriptions[button - 1]);
      QCOMPARE(p.Button(button)->toolTip(), descriptions[button - 1]);
    }
    // The status line, shown and announced, as in English.
    QCOMPARE(p.Label(1)->text(), english.Label(1)->text());
    QVERIFY(p.Label(1)->text().contains(QStringLiteral(" Total:100: Times:")));
    QCOMPARE(p.form.findChild<QWidget*>(QStringLiteral("Announcer"))->accessibleName(),
             p.Label(1)->text());
    QCOMPARE(p.Label(2)->text(), QStringLiteral("Probability"));
    // Each bar's name says what the bar shows: its percent, and the counts behind it.
    for (int face = 1; face <= dice::kFaces; ++face) {
      const QString share =
          QStringLiteral("%1%、100回中%2回").arg(p.Bar(face)->text().chopped(1)).arg(e.Count(face));
      const QString name = QStringLiteral("%1の目：%2").arg(face).arg(share);
      QCOMPARE(QAccessible::queryAccessibleInterface(p.Bar(face))->text(QAccessible::Name), name);
      QCOMPARE(p.Bar(face)->toolTip(), name);
    }
    QVERIFY(p.Label(2)->toolTip().endsWith(QStringLiteral("\n合計：100回")));
  }

  // The words are not drawn: the window's pixels are the same in either language, and the same
  // as before the bars had names, after a reset as after a thousand rolls.
  void pixelsDoNotChangeWithTheLanguage() {
    TestProgram english(271U, kEnglish);
    TestProgram japanese(271U, kJapanese);
    for (const int button : {4, 1, 5}) {
      english.Click(button);
      japanese.Click(button);
      const QImage shown = english.form.grab().toImage();
      QCOMPARE(japanese.form.grab().toImage(), shown);
      for (int face = 1; face <= dice::kFaces; ++face) {
        english.Bar(face)->setAccessibleName(QStringLiteral("Face %1").arg(face));
      }
      QCOMPARE(english.form.grab().toImage(), shown);
    }
  }
};

QTEST_MAIN(WindowTextsTest)
#include "window_texts_test.moc"
