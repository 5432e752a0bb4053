#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QTest>
#include <algorithm>
#include <array>

#include "test_support/test_program.h"

namespace {

// The sizes the window carries, those title bars and task switchers ask for.
constexpr std::array<int, 4> kSizes = {16, 32, 48, 64};

// The icon as the package installs it: the committed PNG of that size, decoded by Qt's PNG
// reader, apart from the raw pixels the window is built with.
QImage PackagedIcon(int size) {
  return QImage(QStringLiteral(DICETALLY_ICON_DIR "/dicetally-%1.png").arg(size));
}

// Both images in the one format a pixmap keeps, so that only their pixels can differ.
QImage Comparable(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The first pixel in which the two differ, or an empty text.
QString FirstDifference(const QImage& shown, const QImage& packaged) {
  const QImage a = Comparable(shown);
  const QImage b = Comparable(packaged);
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        return QStringLiteral("pixel (%1, %2): the window's #%3, the package's #%4")
            .arg(x)
            .arg(y)
            .arg(a.pixel(x, y), 8, 16, QLatin1Char('0'))
            .arg(b.pixel(x, y), 8, 16, QLatin1Char('0'));
      }
    }
  }
  return {};
}

}  // namespace

class WindowIconTest : public QObject {
  Q_OBJECT

 private slots:
  void carriesEverySize() {
    const TestProgram p(1U);
    QList<QSize> sizes = p.form.windowIcon().availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QList<QSize> expected;
    for (const int size : kSizes) {
      expected << QSize(size, size);
    }
    QCOMPARE(sizes, expected);
  }

  void eachSizeIsThePackagedPng_data() {
    QTest::addColumn<int>("size");
    for (const int size : kSizes) {
      QTest::addRow("%d pixels", size) << size;
    }
  }

  // Pixel for pixel the PNG of the same size: a stale raw file, channels read in another order
  // or a size scaled from another all show.
  void eachSizeIsThePackagedPng() {
    QFETCH(int, size);
    const QImage packaged = PackagedIcon(size);
    QVERIFY2(!packaged.isNull(), "the packaged PNG does not load");
    QCOMPARE(packaged.size(), QSize(size, size));

    const TestProgram p(1U);
    const QImage shown = p.form.windowIcon().pixmap(QSize(size, size), 1.0).toImage();
    QCOMPARE(shown.size(), QSize(size, size));
    const QString difference = FirstDifference(shown, packaged);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }
};

QTEST_MAIN(WindowIconTest)
#include "window_icon_test.moc"
