// The window as its layout builds it: the form, and its 13 controls in their creation order,
// each at its place with its caption, colours and font, the buttons in tab order.
#include <QColor>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <array>

#include "test_support/test_program.h"
#include "test_support/window_checks.h"
#include "window/color_label.h"

class WindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetDesktopColors(); }

  void layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("chart") << "Label2" << kChartRect << "Probability";
    QTest::newRow("button once") << "Button1" << ButtonRect(1) << "１回";
    QTest::newRow("button 10") << "Button2" << ButtonRect(2) << "10回";
    QTest::newRow("button 100") << "Button3" << ButtonRect(3) << "100回";
    QTest::newRow("button 1000") << "Button4" << ButtonRect(4) << "1000回";
    QTest::newRow("button reset") << "Button5" << ButtonRect(5) << "RESET";
  }

  void layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    TestProgram p(kStartSeed);
    auto* control = p.form.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->property("text").toString(), caption);
  }

  void windowAndControls() {
    TestProgram p(kStartSeed);
    QCOMPARE(p.form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(p.form.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(p.form.geometry(), kWindowRect);  // no frame on this platform
    QCOMPARE(p.form.palette().color(p.form.backgroundRole()), kButtonFace);
    QCOMPARE(p.form.palette().color(p.form.foregroundRole()), kWindowText);

    // Creation order: the chart first, so that everything else is drawn over it. After the 13
    // controls comes the notification through which a screen reader hears each result: it is a
    // widget because Orca speaks one when it becomes showing, and it draws nothing.
    const QStringList order = {"Label2",  "Label1",  "Label3",  "Label4",   "Label5",
                               "Label6",  "Label7",  "Label8",  "Button1",  "Button2",
                               "Button3", "Button4", "Button5", "Announcer"};
    QStringList children;
    for (QObject* child : p.form.children()) {
      if (child->isWidgetType()) {
        children << child->objectName();
      }
    }
    QCOMPARE(children, order);

    const auto look = [&p](int label) { return static_cast<dice::ColorLabel*>(p.Label(label)); };
    QCOMPARE(look(1)->FontColor(), kWindowText);
    QCOMPARE(look(2)->FontColor(), kWindowText);
    for (int face = 1; face <= dice::kFaces; ++face) {
      QLabel* bar = p.Bar(face);
      QCOMPARE(bar->pos(), QPoint(kBarLeft, BarTop(face)));
      QCOMPARE(bar->height(), kBarHeight);
      QCOMPARE(look(face + 2)->FontColor(),
               kBarTextColors[static_cast<std::size_t>(face - 1)].value_or(kWindowText));
    }

    const QFontInfo font(p.form.font());
    qInfo() << "window font:" << font.family();
    QVERIFY2(QStringList({"ＭＳ Ｐゴシック", "MS PGothic", "Yu Gothic UI", "Meiryo UI",
                          "IPAPGothic", "VL PGothic", "Noto Sans CJK JP"})
                 .contains(font.family()),
             qPrintable(font.family()));
    for (int label = 1; label <= 8; ++label) {
      const QFontInfo labelFont(p.Label(label)->font());
      QCOMPARE(labelFont.family(), font.family());
      QCOMPARE(labelFont.pixelSize(), 12);
      QVERIFY(!labelFont.bold() && !labelFont.italic());
    }

    for (int button = 1; button <= 4; ++button) {
      QCOMPARE(p.Button(button)->nextInFocusChain(), p.Button(button + 1));
    }

    // The labels' own colours as drawn, with their texts out of the way: the chart's silver,
    // and none for the status line, where the form's button face shows through. The bars' are
    // seen on the rendered bars (window_rendering_test).
    const QRect statusLine = p.Label(1)->geometry();
    const QRect chart = p.Label(2)->geometry();
    p.Label(1)->setText(QString());
    p.Label(2)->setText(QString());
    const QImage image = p.form.grab().toImage();
    const auto drawnIn = [&image](QRect area, const QColor& color) {
      for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
          if (PixelAt(image, {x, y}) != color) {
            return false;
          }
        }
      }
      return true;
    };
    QVERIFY(drawnIn(statusLine, kButtonFace));
    QVERIFY(drawnIn(chart, kSilver));
  }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
