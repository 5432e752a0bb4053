#pragma once

#include <QWidget>
#include <array>

#include "engine/die.h"
#include "engine/generator.h"
#include "engine/tally.h"
#include "window/buffered_surface.h"
#include "window/display.h"

class Announcer;
class QLabel;
class QPushButton;
class QEvent;

// The program's only window: a status line, six share bars over a silver chart, and buttons to
// roll once, 10, 100 or 1000 times and to reset the counts. It holds the program's one
// generator and tally, and the display that turns the counts into what its labels show.
class TForm1 final : public QWidget {
  Q_OBJECT

 public:
  // Builds the window and its controls, then runs FormCreate, so the tally is started from
  // `startSeed` and shown before the window first appears. The program's own start-up seed
  // comes from the time of day; tests hand in a fixed one.
  explicit TForm1(dice::StartSeedSource startSeed = dice::TimeOfDayStartSeed,
                  QWidget* parent = nullptr);

  // The counts behind what the window shows.
  const dice::Tally& Counts() const { return tally_; }

 protected:
  bool event(QEvent* event) override;

 private:
  using Handler = void (TForm1::*)();

  // The handlers of the window's creation and of its buttons' clicks. They are not slots: they
  // run only through Handle, which shows what they did.
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();

  // Runs `handler` whenever `button` is clicked, then shows the result.
  void Answer(QPushButton* button, Handler handler);
  // Runs a handler, then copies what the display wrote during it into the labels: one update,
  // and so one repaint, however many rolls the handler made.
  void Handle(Handler handler);
  // Rolls `times` times back to back.
  void RollTimes(int times);
  void ShowSurface();

  // Click -> tally -> display -> surface; the window copies the surface into its labels.
  dice::MersenneTwister generator_;
  dice::BufferedSurface surface_;
  dice::TallyDisplay display_{surface_};
  dice::Tally tally_;
  bool frameFitted_ = false;  // the outer size once the frame is known

  QLabel* Label1;                           // the status line
  QLabel* Label2;                           // the chart's silver background
  std::array<QLabel*, dice::kFaces> bars_;  // Label3 to Label8, faces 1 to 6
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  Announcer* announcer_;  // says the status line after each handler
};
