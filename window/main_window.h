#pragma once

#include <QLocale>
#include <QWidget>
#include <array>
#include <optional>

#include "display/display.h"
#include "engine/die.h"
#include "engine/generator.h"
#include "engine/tally.h"
#include "window/translation.h"
#include "window/window_texts.h"

namespace dice {
class Announcer;
}  // namespace dice
class QLabel;
class QPushButton;
class QEvent;

// The program's only window: a status line, six share bars over a silver chart, and buttons to
// roll once, 10, 100 or 1000 times and to reset the counts. It holds the program's one
// generator and tally, and the display that keeps the picture its labels show.
class TForm1 final : public QWidget {
  Q_OBJECT

 public:
  // Builds the window and its controls, then runs FormCreate, so the tally is started from
  // `startSeed` and shown before the window first appears. The program's own start-up seed
  // comes from the time of day; tests hand in a fixed one. The words that explain the window
  // are in `language`: the desktop's own, or one a test chooses.
  explicit TForm1(dice::StartSeedSource startSeed = dice::TimeOfDayStartSeed,
                  const QLocale& language = QLocale::system(), QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;

 private slots:
  // The handlers of the window's creation and of its buttons' clicks, run through Handle, which
  // shows what they did.
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();

 private:
  using Handler = void (TForm1::*)();

  // Makes `handler` the button's click handler, run through Handle.
  void SetOnClick(QPushButton* button, Handler handler);
  // Runs a handler, then shows the display's picture: one update of the labels, and so one
  // repaint, however many rolls the handler made. A screen reader then hears the status line.
  void Handle(Handler handler);
  // Writes into the labels what differs between the display's picture and the one they show.
  void ShowPicture();
  // Tells the counts of `picture` in words: each bar's name and tooltip, and the chart's tooltip.
  void ShowCountsInWords(const dice::Picture& picture);

  std::array<QLabel*, dice::kFaces> Bars() const {
    return {Label3, Label4, Label5, Label6, Label7, Label8};
  }

  // The words that explain the window, read in the window's language.
  dice::Translation translation_;
  dice::WindowTexts texts_;
  // Click -> tally -> display's picture -> labels.
  dice::MersenneTwister generator_;
  dice::TallyDisplay display_;
  dice::Tally tally_;
  // The picture the labels show, once the window has shown one.
  std::optional<dice::Picture> shown_;
  bool frameFitted_ = false;  // the outer rectangle, once the frame is known

  QLabel* Label1;  // the status line
  QLabel* Label2;  // the chart's silver background
  QLabel* Label3;  // the bars of faces 1 to 6
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  dice::Announcer* announcer_;  // says the status line after each handler
};
