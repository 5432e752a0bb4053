#include "window/screen_fit.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QRect kDesigned(238, 223, 549, 377);  // the layout's outer rectangle, frame included
const QMargins kOpenbox(1, 20, 1, 5);       // openbox's frame around the client at 100 %

// Qt's rounding between device and logical pixels, relative to the screen's top-left corner:
// to the nearest, halves up; on the way in, times the reciprocal of the ratio.
int ToLogical(int device, double ratio) {
  return static_cast<int>(std::floor(device * (1 / ratio) + 0.5));
}
int ToDevice(int logical, double ratio) {
  return static_cast<int>(std::floor(logical * ratio + 0.5));
}

// A rectangle of device pixels as Qt shows it in logical pixels.
QRect LogicalOf(const QRect& device, double ratio) {
  return {ToLogical(device.x(), ratio), ToLogical(device.y(), ratio),
          ToLogical(device.width(), ratio), ToLogical(device.height(), ratio)};
}
QMargins LogicalOf(const QMargins& device, double ratio) {
  return {ToLogical(device.left(), ratio), ToLogical(device.top(), ratio),
          ToLogical(device.right(), ratio), ToLogical(device.bottom(), ratio)};
}

// The frame, `frame` device pixels wide on each side, around the client that Qt puts at the
// logical rectangle `client`, in device pixels.
QRect DeviceFrame(const QRect& client, const QMargins& frame, double ratio) {
  return QRect(ToDevice(client.x(), ratio), ToDevice(client.y(), ratio),
               ToDevice(client.width(), ratio), ToDevice(client.height(), ratio))
      .marginsAdded(frame);
}

// How far one stretch of the frame, from `start` to `end` in device pixels, is from where it
// belongs in the area's stretch from `first` to `last`: the design's stretch, from
// `designStart` to `designEnd`, where that fits; otherwise moved the least, and cut to the
// area where it is longer.
int Misplacement(int start, int end, int designStart, int designEnd, int first, int last) {
  const int length = std::min(designEnd - designStart, last - first);
  const int belongs = std::clamp(designStart, first, last - length);
  return std::max(std::abs(start - belongs), std::abs(end - (belongs + length)));
}
int Misplacement(const QRect& frame, const QRect& design, const QRect& area) {
  return std::max(Misplacement(frame.left(), frame.right() + 1, design.left(), design.right() + 1,
                               area.left(), area.right() + 1),
                  Misplacement(frame.top(), frame.bottom() + 1, design.top(), design.bottom() + 1,
                               area.top(), area.bottom() + 1));
}

}  // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT

 private slots:
  void clientWithin_data() {
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRect>("client");
    const QPoint corner(0, 0);
    QTest::newRow("fits where designed") << kDesigned << kOpenbox << QRect(0, 0, 1920, 1080)
                                         << corner << 1.0 << QRect(239, 243, 547, 352);
    QTest::newRow("not framed yet")
        << kDesigned << QMargins() << QRect(0, 0, 1920, 1080) << corner << 1.0 << kDesigned;
    QTest::newRow("a panel at the bottom") << kDesigned << kOpenbox << QRect(0, 0, 1024, 560)
                                           << corner << 1.0 << QRect(239, 203, 547, 352);
    QTest::newRow("a panel on the left")
        << QRect(10, 0, 549, 377) << kOpenbox << QRect(64, 0, 896, 540) << corner << 1.0
        << QRect(65, 20, 547, 352);
    QTest::newRow("off the right edge")
        << QRect(600, 100, 549, 377) << kOpenbox << QRect(0, 0, 1024, 768) << corner << 1.0
        << QRect(476, 120, 547, 352);
    QTest::newRow("taller than the area") << kDesigned << QMargins() << QRect(0, 0, 800, 300)
                                          << corner << 1.0 << QRect(238, 0, 549, 300);
    QTest::newRow("larger than the area: cut from the right and the bottom")
        << kDesigned << kOpenbox << QRect(0, 0, 400, 300) << corner << 1.0
        << QRect(1, 20, 398, 275);
    QTest::newRow("a screen right of another")
        << kDesigned << kOpenbox << QRect(1920, 0, 1280, 1024) << QPoint(1920, 0) << 1.0
        << QRect(1921, 243, 547, 352);
    // The frame as openbox drew it, measured on the screen: from (200, 201) to (1022, 768) at
    // 1.5 on 1024 x 768, and from (1, 12) to (1021, 765) at 2, the client 1018 x 728 there.
    QTest::newRow("1.5 on 1024 x 768")
        << kDesigned << QMargins(1, 13, 1, 3) << QRect(0, 0, 683, 512) << corner << 1.5
        << QRect(134, 147, 547, 361);
    QTest::newRow("2 on 1024 x 768: cut to the width")
        << kDesigned << QMargins(1, 10, 1, 3) << QRect(0, 0, 512, 384) << corner << 2.0
        << QRect(1, 16, 509, 364);
  }

  void clientWithin() {
    QFETCH(QRect, outer);
    QFETCH(QMargins, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, origin);
    QFETCH(double, ratio);
    QFETCH(QRect, client);
    QCOMPARE(dice::ClientWithin(outer, frame, {area, origin, ratio}), client);
  }

  // Screens, panels and frames in device pixels, shown to the fit as Qt shows them in logical
  // pixels at each ratio: the frame that the window then gets, in device pixels as Qt rounds
  // the client's rectangle back, lies within the area, where it belongs. Rounding hides less
  // than a logical pixel in each of the area's edge, the frame's side and the window's place,
  // so it may leave the frame less than three logical pixels from there; at a ratio of 1
  // nothing rounds, and the frame is exactly there.
  void noDevicePixelOfTheFrameLeavesTheArea() {
    const std::array<double, 7> ratios = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};
    const std::array<QSize, 7> screens = {QSize(800, 600),  QSize(1024, 768),  QSize(1280, 800),
                                          QSize(1366, 768), QSize(1920, 1080), QSize(2560, 1440),
                                          QSize(3840, 2160)};
    // The panels, by the part of the screen's each side that they take.
    const std::array<QMargins, 5> panels = {QMargins(), QMargins(0, 0, 0, 48),
                                            QMargins(0, 25, 0, 0), QMargins(0, 27, 0, 31),
                                            QMargins(37, 0, 0, 0)};
    const std::array<QMargins, 5> frames = {QMargins(), kOpenbox, QMargins(4, 29, 4, 4),
                                            QMargins(0, 37, 0, 0), QMargins(3, 23, 3, 3)};
    // The screen alone, or right of another, where logical and device pixels part at its edge.
    const std::array<QPoint, 2> origins = {QPoint(0, 0), QPoint(1366, 0)};
    int farthest = 0;
    for (const double ratio : ratios) {
      const QRect design(ToDevice(kDesigned.x(), ratio), ToDevice(kDesigned.y(), ratio),
                         ToDevice(kDesigned.width(), ratio), ToDevice(kDesigned.height(), ratio));
      for (const QSize& size : screens) {
        for (const QMargins& panel : panels) {
          const QRect area = QRect(QPoint(0, 0), size).marginsRemoved(panel);
          for (const QMargins& frame : frames) {
            for (const QPoint& origin : origins) {
              const dice::ScreenArea screen{LogicalOf(area, ratio).translated(origin), origin,
                                            ratio};
              const QRect client =
                  dice::ClientWithin(kDesigned.translated(origin), LogicalOf(frame, ratio), screen);
              const QRect framed = DeviceFrame(client.translated(-origin), frame, ratio);
              const int off = Misplacement(framed, design, area);
              farthest = std::max(farthest, off);
              const QString what = QStringLiteral(
                                       "at %1 on %2 x %3, panels %4 %5 %6 %7, frame %8 %9 %10 %11: "
                                       "the frame from (%12, %13) to (%14, %15), %16 pixels off")
                                       .arg(ratio)
                                       .arg(size.width())
                                       .arg(size.height())
                                       .arg(panel.left())
                                       .arg(panel.top())
                                       .arg(panel.right())
                                       .arg(panel.bottom())
                                       .arg(frame.left())
                                       .arg(frame.top())
                                       .arg(frame.right())
                                       .arg(frame.bottom())
                                       .arg(framed.left())
                                       .arg(framed.top())
                                       .arg(framed.right() + 1)
                                       .arg(framed.bottom() + 1)
                                       .arg(off);
              QVERIFY2(area.contains(framed), qPrintable(what));
              QVERIFY2(ratio == 1 ? off == 0 : off < 3 * ratio, qPrintable(what));
            }
          }
        }
      }
    }
    qInfo() << "the frame at most" << farthest << "device pixels from where it belongs";
  }
};

QTEST_APPLESS_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
