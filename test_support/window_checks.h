#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "engine/die.h"

// The start-up seed from which the window suites work out the counts they expect.
inline constexpr std::uint32_t kStartSeed = 271U;

// The desktop's colours for the window suites: every role the window uses differs from the
// others and from black, so that a label drawn in the wrong one shows.
inline constexpr QColor kButtonFace(222, 214, 190);
inline constexpr QColor kWindowBackground(60, 90, 120);
inline constexpr QColor kWindowText(30, 60, 150);

// Gives the desktop those colours, for a suite's initTestCase.
inline void SetDesktopColors() {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Button, kButtonFace);
  palette.setColor(QPalette::Window, kWindowBackground);
  palette.setColor(QPalette::WindowText, kWindowText);
  QApplication::setPalette(palette);
}

// The design as the C++ tests know it, written out here rather than read from the window's
// table (display/design.h): a colour or a place that changes there and not here fails the tests
// that use these.
//
// The bars' colours, faces 1 to 6 (the third a system colour, as Windows desktops have it by
// default), and the chart's.
inline constexpr std::array<QColor, dice::kFaces> kBarColors = {
    QColor(255, 0, 0),   QColor(166, 202, 240), QColor(185, 209, 234),
    QColor(255, 255, 0), QColor(0, 255, 0),     QColor(128, 0, 128)};
inline constexpr QColor kSilver(192, 192, 192);
// The bars' percents' colours: none for bar 5, whose percent is the window's text.
inline constexpr std::array<std::optional<QColor>, dice::kFaces> kBarTextColors = {
    QColor(255, 255, 255), QColor(255, 255, 255), QColor(255, 255, 255),
    QColor(0, 0, 0),       std::nullopt,          QColor(255, 255, 255)};

// The window's place and size, frame included, and its controls', in its client area.
inline constexpr QRect kWindowRect(238, 223, 549, 377);
inline constexpr QRect kChartRect(8, 40, 500, 200);
inline constexpr std::array<int, 5> kButtonLefts = {16, 104, 192, 280, 368};
constexpr QRect ButtonRect(int button) {
  return {kButtonLefts[static_cast<std::size_t>(button - 1)], 264, 75, 25};
}
inline constexpr int kBarLeft = 8;
inline constexpr int kBarHeight = 10;
constexpr int BarTop(int face) { return 56 + 16 * (face - 1); }

// The row of logical pixels through the middle of bar `face`.
constexpr int BarRow(int face) { return BarTop(face) + 5; }

// The rendered colour at the centre of the logical pixel `at`, at any device pixel ratio.
inline QColor PixelAt(const QImage& image, QPoint at) {
  const qreal ratio = image.devicePixelRatio();
  return image.pixelColor(static_cast<int>((at.x() + 0.5) * ratio),
                          static_cast<int>((at.y() + 0.5) * ratio));
}

// Whether text in `ink` is drawn somewhere in `area` over `background`: some pixel there is the
// two blended, at least half ink. Glyph edges are smoothed, so few pixels are pure ink.
inline bool ShowsInk(const QImage& image, QRect area, const QColor& background, const QColor& ink) {
  const std::array<int, 3> from = {background.red(), background.green(), background.blue()};
  const std::array<int, 3> to = {ink.red(), ink.green(), ink.blue()};
  std::size_t widest = 0;  // the channel in which ink and background differ most
  for (std::size_t c = 1; c < 3; ++c) {
    widest = std::abs(to[c] - from[c]) > std::abs(to[widest] - from[widest]) ? c : widest;
  }
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel = PixelAt(image, {x, y});
      const std::array<int, 3> at = {pixel.red(), pixel.green(), pixel.blue()};
      const double share = double(at[widest] - from[widest]) / (to[widest] - from[widest]);
      bool blended = share >= 0.5;
      for (std::size_t c = 0; c < 3 && blended; ++c) {
        blended = std::abs(at[c] - (from[c] + share * (to[c] - from[c]))) <= 16;
      }
      if (blended) {
        return true;
      }
    }
  }
  return false;
}
