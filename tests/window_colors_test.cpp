// The texts' colours: on the layout's fixed colours a text takes the desktop's window text
// only where that reads well enough, so that on a dark desktop the window stays readable.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QScopeGuard>
#include <QTest>
#include <cmath>

#include "test_support/test_program.h"
#include "test_support/window_checks.h"
#include "window/colors.h"

class WindowColorsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetDesktopColors(); }

  void textColorOnFixedColors_data() {
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("windowText");
    QTest::addColumn<double>("contrast");  // of the two, by the guidelines' formula elsewhere
    QTest::addColumn<QColor>("drawn");
    QTest::newRow("light desktop on silver")
        << kSilver << QColor(Qt::black) << 11.54 << QColor(Qt::black);
    QTest::newRow("dark desktop on silver")
        << kSilver << QColor(Qt::white) << 1.82 << QColor(Qt::black);
    QTest::newRow("dark desktop on lime")
        << kBarColors[4] << QColor(Qt::white) << 1.37 << QColor(Qt::black);
    QTest::newRow("dark blue text on lime") << kBarColors[4] << kWindowText << 7.14 << kWindowText;
    QTest::newRow("grey text on silver")
        << kSilver << QColor(128, 128, 128) << 2.17 << QColor(Qt::black);
    QTest::newRow("just readable grey on silver")
        << kSilver << QColor(78, 78, 78) << 4.57 << QColor(78, 78, 78);
    QTest::newRow("just too faint grey on silver")
        << kSilver << QColor(80, 80, 80) << 4.43 << QColor(Qt::black);
  }

  void textColorOnFixedColors() {
    QFETCH(QColor, background);
    QFETCH(QColor, windowText);
    QFETCH(double, contrast);
    QFETCH(QColor, drawn);
    QVERIFY2(std::abs(dice::ContrastRatio(background, windowText) - contrast) < 0.01,
             qPrintable(QString::number(dice::ContrastRatio(background, windowText))));
    QCOMPARE(dice::TextColorOn(background, windowText), drawn);
  }

  // On a dark desktop the texts on the layout's fixed colours stay dark, as on a light one, and
  // everything on the desktop's own colours follows the desktop.
  void darkDesktopKeepsTheTextsReadable() {
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    const QColor darkFace(53, 53, 53);
    dark.setColor(QPalette::Button, darkFace);
    dark.setColor(QPalette::Window, darkFace);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(dark);
    const auto restore = qScopeGuard([&light] { QApplication::setPalette(light); });

    TestProgram p(kStartSeed);
    p.Click(4);
    const QImage image = p.form.grab().toImage();
    QCOMPARE(PixelAt(image, {530, 200}), darkFace);
    QVERIFY(ShowsInk(image, p.Label(1)->geometry(), darkFace, Qt::white));
    const QRect caption(8, 40, 70, 12);  // "Probability", above the bars
    QVERIFY(ShowsInk(image, caption, kSilver, Qt::black));
    QVERIFY(!ShowsInk(image, caption, kSilver, Qt::white));
    QVERIFY(ShowsInk(image, p.Bar(5)->geometry(), kBarColors[4], Qt::black));
    QVERIFY(!ShowsInk(image, p.Bar(5)->geometry(), kBarColors[4], Qt::white));
    // The bars with a font colour of their own keep it.
    QVERIFY(ShowsInk(image, p.Bar(1)->geometry(), kBarColors[0], Qt::white));
  }
};

QTEST_MAIN(WindowColorsTest)
#include "window_colors_test.moc"
