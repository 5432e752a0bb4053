#pragma once

#include <QWidget>
#include <array>

#include "engine/tally.h"
#include "window/buffered_surface.h"

class QLabel;
class QPushButton;
class QEvent;

// The program's only window: a status line, six share bars over a silver chart, and buttons to
// roll once, 10, 100 or 1000 times and to reset the counts.
class TForm1 final : public QWidget {
  Q_OBJECT

 public:
  // Builds the window and its controls, then runs FormCreate, so the tally is started and shown
  // before the window first appears. `surface` is the one the tally's display writes.
  TForm1(dice::Tally& tally, dice::BufferedSurface& surface, QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;

 private slots:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();

 private:
  // Rolls back to back, then shows the state after the last roll: one repaint for a batch.
  void RollDie(int times);
  // Copies what the display wrote since the last time into the labels.
  void ShowSurface();

  dice::Tally& tally_;
  dice::BufferedSurface& surface_;
  bool frameFitted_ = false;  // the outer size once the frame is known

  QLabel* Label1;                           // the status line
  QLabel* Label2;                           // the chart's silver background
  std::array<QLabel*, dice::kFaces> bars_;  // Label3 to Label8, faces 1 to 6
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
};
