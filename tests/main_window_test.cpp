// The window's clicks and what its labels then show: the status line and every bar after each
// button, as the window's model says, from the first display on, and a batch written once.
#include "window/main_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QTest>

#include "test_support/test_program.h"
#include "test_support/window_checks.h"
#include "test_support/window_model.h"

namespace {

void CheckLabels(const TestProgram& p, const WindowModel& e) {
  QCOMPARE(p.Label(1)->text(), e.StatusLine());
  for (int face = 1; face <= dice::kFaces; ++face) {
    QCOMPARE(p.Bar(face)->width(), e.Width(face));
    QCOMPARE(p.Bar(face)->text(), QStringLiteral("%1%").arg(e.Percent(face)));
  }
}

// Counts, per widget, the paints, the resizes and the changes of its tooltip it receives.
class WidgetEvents final : public QObject {
 public:
  explicit WidgetEvents(const QList<QWidget*>& widgets) {
    for (QWidget* widget : widgets) {
      widget->installEventFilter(this);
    }
  }

  QHash<const QObject*, int> paints;
  QHash<const QObject*, int> resizes;
  QHash<const QObject*, int> toolTipChanges;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints[watched];
    } else if (event->type() == QEvent::Resize) {
      ++resizes[watched];
    } else if (event->type() == QEvent::ToolTipChange) {
      ++toolTipChanges[watched];
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetDesktopColors(); }

  void firstDisplayShowsTheResetState() {
    TestProgram p(kStartSeed);
    QCOMPARE(p.Label(1)->text(), QStringLiteral("Dice:0 Total:0: Times:0"));
    QCOMPARE(p.Label(2)->text(), QStringLiteral("Probability"));
    for (int face = 1; face <= dice::kFaces; ++face) {
      QCOMPARE(p.Bar(face)->width(), 0);
      QCOMPARE(p.Bar(face)->text(), QStringLiteral("Label3"));  // never seen: the bar is empty
    }
    const QImage image = p.form.grab().toImage();
    for (int face = 1; face <= dice::kFaces; ++face) {
      QCOMPARE(PixelAt(image, {kBarLeft, BarRow(face)}), kSilver);
      QCOMPARE(PixelAt(image, {300, BarRow(face)}), kSilver);
    }
    // "Probability" is drawn in the chart's top-left corner, nowhere else.
    bool inked = false;
    for (int x = 8; x < 80; ++x) {
      for (int y = 40; y < 52; ++y) {
        inked = inked || PixelAt(image, {x, y}) != kSilver;
      }
    }
    QVERIFY(inked);
    QCOMPARE(PixelAt(image, {200, 45}), kSilver);
  }

  void rollButtons_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("times");
    QTest::newRow("once") << 1 << QStringLiteral("１回") << 1;
    QTest::newRow("ten times") << 2 << QStringLiteral("10回") << 10;
    QTest::newRow("a hundred times") << 3 << QStringLiteral("100回") << 100;
    QTest::newRow("a thousand times") << 4 << QStringLiteral("1000回") << 1000;
  }

  void rollButtons() {
    QFETCH(int, button);
    QFETCH(QString, caption);
    QFETCH(int, times);
    TestProgram p(kStartSeed);
    WindowModel e(kStartSeed);
    QCOMPARE(p.Button(button)->text(), caption);
    for (int click = 0; click < 3; ++click) {
      p.Click(button);
      e.Roll(times);
      CheckLabels(p, e);
      if (QTest::currentTestFailed()) {
        return;
      }
      QCOMPARE(p.Total(), e.Total());
    }
    int widths = 0;
    for (int face = 1; face <= dice::kFaces; ++face) {
      widths += p.Bar(face)->width();
    }
    QVERIFY(widths <= 500);
  }

  // After 250 rolls from this seed face 6 has 32: 500 x 32 / 250 is 64 exactly, but the share
  // rounded to 64 bits makes it 63.99..., so the bar is 63 pixels.
  void barJustBelowAWholePixel() {
    TestProgram p(kStartSeed);
    WindowModel e(kStartSeed);
    for (const int button : {3, 3, 2, 2, 2, 2, 2}) {
      p.Click(button);
      e.Click(button);
    }
    QCOMPARE(e.Total(), 250);
    QCOMPARE(e.Count(6), 32);
    QCOMPARE(p.Bar(6)->width(), 63);
    CheckLabels(p, e);
  }

  void resetZeroesTheBarsAndKeepsTheSequence() {
    TestProgram p(kStartSeed);
    WindowModel e(kStartSeed);
    p.Click(3);
    e.Roll(100);
    QStringList texts;
    for (int face = 1; face <= dice::kFaces; ++face) {
      texts << p.Bar(face)->text();
    }
    p.Click(5);
    QCOMPARE(p.Label(1)->text(), QStringLiteral("Dice:0 Total:0: Times:0"));
    for (int face = 1; face <= dice::kFaces; ++face) {
      QCOMPARE(p.Bar(face)->width(), 0);
      QCOMPARE(p.Bar(face)->text(), texts[face - 1]);
    }
    e.Reset();
    p.Click(1);
    e.Roll(1);
    CheckLabels(p, e);
  }

  void statusLineSizesItselfToItsText() {
    TestProgram p(kStartSeed);
    const int resetWidth = p.Label(1)->width();
    QCOMPARE(p.Label(1)->size(), p.Label(1)->sizeHint());
    p.Click(4);
    QCOMPARE(p.Label(1)->size(), p.Label(1)->sizeHint());
    QVERIFY(p.Label(1)->width() > resetWidth);
    QCOMPARE(p.Label(1)->pos(), QPoint(24, 16));
  }

  // A batch writes the labels once, after its last roll, and the window repaints once. The
  // words that tell the counts are formatted once too: every bar's and the chart's tooltip (and
  // with them the bars' names) change once.
  void aBatchUpdatesTheLabelsOnce() {
    TestProgram p(kStartSeed);
    p.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.form));
    QCoreApplication::processEvents();
    QList<QWidget*> labels = {p.Label(1)};
    for (int face = 1; face <= dice::kFaces; ++face) {
      labels << p.Bar(face);
    }
    WidgetEvents events(labels + QList<QWidget*>{p.Label(2)});
    p.Click(4);
    QTRY_COMPARE(events.paints.value(p.Label(1)), 1);
    QCoreApplication::processEvents();
    QCOMPARE(p.Total(), 1000);
    for (const QWidget* label : labels) {
      const QString name = label->objectName();
      QVERIFY2(events.paints.value(label) <= 1, qPrintable(name));
      QVERIFY2(events.resizes.value(label) == 1, qPrintable(name));
    }
    for (int label = 2; label <= 8; ++label) {
      QCOMPARE(events.toolTipChanges.value(p.Label(label)), 1);
    }
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
