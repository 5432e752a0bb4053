/*
 * Builds the window over a real generator and tally, so that a test can press its buttons by
 * number and look up the labels that show the result.
 */
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdint>

#include "engine/generator.h"
#include "engine/tally.h"
#include "window/buffered_surface.h"
#include "window/display.h"
#include "window/main_window.h"

// The program as its entry point wires it, with a fixed start-up seed, and its controls by name.
struct TestProgram {
  explicit TestProgram(std::uint32_t startSeed) : seed(startSeed) {}

  QLabel* Label(int number) const {
    return form.findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
  }
  // Face 1 is Label3, face 6 is Label8.
  QLabel* Bar(int face) const { return Label(face + 2); }
  QPushButton* Button(int number) const {
    return form.findChild<QPushButton*>(QStringLiteral("Button%1").arg(number));
  }
  void Click(int button) const { QTest::mouseClick(Button(button), Qt::LeftButton); }

  // Members are initialised in the order declared, and later ones take earlier ones, so the order
  // must stay.
  std::uint32_t seed;
  dice::MersenneTwister generator;
  dice::BufferedSurface surface;
  dice::TallyDisplay display{surface};
  // The lambda holds its own copy: changing `seed` afterwards does not reach the tally.
  dice::Tally tally{generator, display, [s = seed] { return s; }};
  TForm1 form{tally, surface};
};
