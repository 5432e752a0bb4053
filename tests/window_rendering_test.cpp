// The window as it is drawn: each bar in its own colour over the chart's silver, the form and
// the texts in the desktop's colours, and a full bar ending where the chart does at any scale.
#include <QImage>
#include <QLabel>
#include <QTest>

#include "test_support/test_program.h"
#include "test_support/window_checks.h"

class WindowRenderingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetDesktopColors(); }

  // The right end of every bar in its own colour, the chart's silver just past it.
  void renderedBars() {
    TestProgram p(kStartSeed);
    p.Click(4);
    const QImage image = p.form.grab().toImage();
    for (int face = 1; face <= dice::kFaces; ++face) {
      const int width = p.Bar(face)->width();
      QVERIFY(width > 0);
      QCOMPARE(PixelAt(image, {kBarLeft + width - 1, BarRow(face)}),
               kBarColors[static_cast<std::size_t>(face - 1)]);
      QCOMPARE(PixelAt(image, {kBarLeft + width, BarRow(face)}), kSilver);
    }
    // The form in the desktop's button face; the status line's text, and bar 5's, in its window
    // text colour.
    QCOMPARE(PixelAt(image, {530, 200}), kButtonFace);
    QVERIFY(ShowsInk(image, p.Label(1)->geometry(), kButtonFace, kWindowText));
    QVERIFY(ShowsInk(image, p.Bar(5)->geometry(), kBarColors[4], kWindowText));
    QVERIFY(!ShowsInk(image, p.Bar(5)->geometry(), kBarColors[4], Qt::black));

    p.Click(5);
    const QImage reset = p.form.grab().toImage();
    for (int face = 1; face <= dice::kFaces; ++face) {
      for (int x = 8; x < 508; x += 7) {
        QCOMPARE(PixelAt(reset, {x, BarRow(face)}), kSilver);
      }
    }
  }

  // After the first roll one bar is full: at any scale it ends exactly where the chart does.
  void fullBarSpansTheChart() {
    TestProgram p(kStartSeed);
    p.Click(1);
    const int face = p.Label(1)->text().mid(5, 1).toInt();
    QCOMPARE(p.Bar(face)->width(), 500);
    const QImage image = p.form.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const int chartEnd = static_cast<int>(508 * ratio);  // first device pixel past the chart
    const int row = static_cast<int>((BarRow(face) + 0.5) * ratio);
    const QColor color = kBarColors[static_cast<std::size_t>(face - 1)];
    QCOMPARE(image.pixelColor(chartEnd - 1, row), color);
    QCOMPARE(image.pixelColor(chartEnd, row), kButtonFace);
    const int chartRow = static_cast<int>(230 * ratio);
    QCOMPARE(image.pixelColor(chartEnd - 1, chartRow), kSilver);
    QCOMPARE(image.pixelColor(chartEnd, chartRow), kButtonFace);
  }
};

QTEST_MAIN(WindowRenderingTest)
#include "window_rendering_test.moc"
