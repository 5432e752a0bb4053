// Tooltips that tell a sighted user the counts and are never in the way: what the window's
// tooltips say after each click, where one goes for a pointer at rest, alone, and the window's
// own tooltips, which must cover no button wherever the pointer rests, at any scale, and close
// the moment it leaves.
#include "window/tool_tips.h"

#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <cstdint>

#include "test_support/test_program.h"
#include "test_support/window_checks.h"
#include "test_support/window_model.h"

namespace {

// The window at its designed place on a 1024 x 768 screen: the chart and the five buttons, in
// screen coordinates.
const QRect kScreen(0, 0, 1024, 768);
const QRect kChart(246, 263, 500, 200);
const QList<QRect> kButtons = {QRect(254, 487, 75, 25), QRect(342, 487, 75, 25),
                               QRect(430, 487, 75, 25), QRect(518, 487, 75, 25),
                               QRect(606, 487, 75, 25)};
const QSize kChartTip(200, 100);
const QSize kBarTip(140, 16);

// The tooltip Qt shows now, found among the top-level windows, or nothing.
QWidget* ShownTip() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->windowType() == Qt::ToolTip && window->isVisible()) {
      return window;
    }
  }
  return nullptr;
}

QRect OnScreen(const QWidget* widget) {
  return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// The tooltip Qt shows when the mouse rests on `widget` at `at`, or "" when none shows.
QString ToolTipShownAt(QWidget* widget, QPoint at) {
  QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &hover);
  QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
  QToolTip::hideText();
  return text;
}

}  // namespace

class ToolTipsTest : public QObject {
  Q_OBJECT

 private slots:
  // Hovering shows a sighted user the counts: each bar's, and the whole chart's. A click changes
  // the total, and so every bar's line, even where the face's own count stays.
  void toolTipsShowTheCounts() {
    TestProgram p(kStartSeed);
    p.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.form));
    WindowModel e(kStartSeed);
    for (const int button : {1, 4, 1, 3}) {
      p.Click(button);
      e.Click(button);
      QStringList chart;
      for (int face = 1; face <= dice::kFaces; ++face) {
        const QString bar = QStringLiteral("Face %1: %2%, %3 of %4 %5")
                                .arg(face)
                                .arg(e.Percent(face))
                                .arg(e.Count(face))
                                .arg(e.Total())
                                .arg(e.Total() == 1 ? "roll" : "rolls");
        QCOMPARE(ToolTipShownAt(p.Bar(face), {2, 5}), bar);
        chart << bar;
      }
      chart << QStringLiteral("Total: %1 %2").arg(e.Total()).arg(e.Total() == 1 ? "roll" : "rolls");
      QCOMPARE(ToolTipShownAt(p.Label(2), {300, 190}), chart.join(QLatin1Char('\n')));
    }
    p.Click(5);
    QCOMPARE(ToolTipShownAt(p.Label(2), {300, 190}), QStringLiteral("No rolls"));
    for (int face = 1; face <= dice::kFaces; ++face) {  // an empty bar: no hover
      QCOMPARE(p.Bar(face)->toolTip(), QStringLiteral("Face %1: no rolls").arg(face));
    }
  }

  // The cases of tool_tips_cases.json, which the page's placement runs too
  // (tests/web/tool_tips_place_test.mjs), and one of a screen that is not at 0, 0, which the
  // page's never is.
  void toolTipPosition_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QList<QRect>>("keepClear");
    QTest::addColumn<QPoint>("position");
    QFile file(QStringLiteral(":/tool_tips_cases.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonDocument table = QJsonDocument::fromJson(file.readAll());
    const auto pair = [](const QJsonValue& value) {
      return QPoint(value[0].toInt(), value[1].toInt());
    };
    QList<QRect> buttons;
    for (const QJsonValue button : table["buttons"].toArray()) {
      buttons << QRect(pair(button), QSize(button[2].toInt(), button[3].toInt()));
    }
    const QJsonArray cases = table["cases"].toArray();
    QVERIFY(!cases.isEmpty());
    for (const QJsonValue row : cases) {
      const QPoint size = pair(row["size"]);
      const QPoint screen = pair(row["screen"]);
      QTest::newRow(row["name"].toString().toUtf8().constData())
          << QSize(size.x(), size.y()) << pair(row["pointer"])
          << QRect(0, 0, screen.x(), screen.y()) << buttons << pair(row["position"]);
    }
    QTest::newRow("a screen right of another: right")
        << kChartTip << QPoint(1124, 60) << QRect(1024, 0, 800, 600) << kButtons
        << QPoint(1140, 10);
  }

  void toolTipPosition() {
    QFETCH(QSize, size);
    QFETCH(QPoint, pointer);
    QFETCH(QRect, screen);
    QFETCH(QList<QRect>, keepClear);
    QFETCH(QPoint, position);
    QCOMPARE(dice::ToolTipPosition(size, pointer, screen, keepClear), position);
  }

  // Every tip that fits lies on the screen, clear of the pointer's arrow and of every button:
  // the chart's and a bar's tip, with the pointer anywhere on the chart.
  void toolTipPositionKeepsClear() {
    const QRect arrow(0, 0, 16, 16);
    for (const QSize size : {kChartTip, kBarTip}) {
      for (int x = kChart.left(); x <= kChart.right(); x += 7) {
        for (int y = kChart.top(); y <= kChart.bottom(); y += 3) {
          const QPoint pointer(x, y);
          const QRect tip(dice::ToolTipPosition(size, pointer, kScreen, kButtons), size);
          QVERIFY2(kScreen.contains(tip), qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
          QVERIFY(!tip.intersects(arrow.translated(pointer)));
          for (const QRect& button : kButtons) {
            QVERIFY(!tip.intersects(button));
          }
        }
      }
    }
  }

  // The window's own tips, as Qt shows them: wherever the pointer rests on the chart, on a bar
  // or on a button, the tip covers no button and not the pointer, and it closes as soon as the
  // pointer leaves. Run at 1x and, through QT_SCALE_FACTOR, at 1.5x and 2x.
  void windowToolTipsCoverNoButton() {
    TestProgram p(kStartSeed);
    p.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    p.Click(4);
    QList<QPair<QWidget*, QPoint>> rests;
    QLabel* chart = p.Label(2);
    for (int x = 0; x < chart->width(); x += 50) {
      rests.append({chart, QPoint(x, chart->height() - 1)});  // the lowest row, above "1000回"
      rests.append({chart, QPoint(x, 0)});
    }
    rests.append({chart, QPoint(chart->width() - 1, chart->height() - 1)});
    for (int face = 1; face <= 6; ++face) {
      rests.append({p.Bar(face), QPoint(0, 5)});
      rests.append({p.Bar(face), QPoint(p.Bar(face)->width() - 1, 9)});
    }
    for (int button = 1; button <= 5; ++button) {
      for (const QPoint at : {QPoint(0, 0), QPoint(37, 12), QPoint(74, 24)}) {
        rests.append({p.Button(button), at});
      }
    }
    for (const auto& [control, at] : rests) {
      const QPoint pointer = control->mapToGlobal(at);
      const QString where =
          QStringLiteral("%1 at %2,%3").arg(control->objectName()).arg(at.x()).arg(at.y());
      QHelpEvent rest(QEvent::ToolTip, at, pointer);
      QApplication::sendEvent(control, &rest);
      QWidget* tip = ShownTip();
      QVERIFY2(tip, qPrintable(where));
      QCOMPARE(QToolTip::text(), control->toolTip());
      const QRect shown = tip->geometry();
      QVERIFY2(!shown.contains(pointer), qPrintable(where));
      for (int button = 1; button <= 5; ++button) {
        QVERIFY2(!shown.intersects(OnScreen(p.Button(button))),
                 qPrintable(QStringLiteral("%1: the tip at %2,%3 %4x%5 covers Button%6")
                                .arg(where)
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(button)));
      }
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(control, &leave);
      QVERIFY2(!QToolTip::isVisible(), qPrintable(where));
    }
  }
};

QTEST_MAIN(ToolTipsTest)
#include "tool_tips_test.moc"
