// The window: what a click and the first frame cost, against plain Qt doing the same.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "bench/first_frame.h"
#include "display/display.h"
#include "engine/generator.h"
#include "engine/tally.h"
#include "test_support/test_program.h"
#include "window/latin1.h"
#include "window/main_window.h"
#include "window/window_texts.h"

namespace dice::bench {
namespace {

constexpr std::uint32_t kSeed = 2026U;

// "1000回" on the real window, from the click until its labels hold the result.
void Click1000(benchmark::State& state) {
  TestProgram program(kSeed);
  QPushButton* button = program.Button(4);
  for (auto _ : state) {
    QTest::mouseClick(button, Qt::LeftButton);
  }
}
BENCHMARK(Click1000)->Unit(benchmark::kMicrosecond);

// The obvious design instead: after every roll the display's picture is written into the Qt
// labels themselves, in full, with the names, descriptions and tooltips the window gives them.
class LabelsPerRoll final : public DisplayOperations {
 public:
  explicit LabelsPerRoll(const TestProgram& program)
      : status_(program.Label(1)), chart_(program.Label(2)) {
    for (int face = 1; face <= kFaces; ++face) {
      bars_[static_cast<std::size_t>(face - 1)] = program.Bar(face);
    }
  }
  void ShowRoll(const Tally& tally, int face) override {
    display_.ShowRoll(tally, face);
    WriteLabels();
  }
  void ShowReset(const Tally& tally) override {
    display_.ShowReset(tally);
    WriteLabels();
  }

 private:
  void WriteLabels() {
    const Picture& picture = display_.Shown();
    status_->setText(dice::Latin1(StatusLineOf(picture).view()));
    status_->adjustSize();
    for (int face = 1; face <= kFaces; ++face) {
      QLabel* bar = bars_[static_cast<std::size_t>(face - 1)];
      const BarPicture& shown = picture.Bar(face);
      bar->resize(shown.width, bar->height());
      if (shown.percent) {
        bar->setText(dice::Latin1(PercentText(*shown.percent)));
      }
      const QString share = texts_.BarShare(picture, face);
      names_[static_cast<std::size_t>(face - 1)] = texts_.BarName(face, share);
      bar->setAccessibleName(names_[static_cast<std::size_t>(face - 1)]);
      bar->setToolTip(names_[static_cast<std::size_t>(face - 1)]);
    }
    chart_->setToolTip(texts_.ChartDescription(picture, names_));
  }

  dice::WindowTexts texts_;
  std::array<QString, kFaces> names_;
  TallyDisplay display_;
  QLabel* status_;
  QLabel* chart_;
  std::array<QLabel*, kFaces> bars_{};
};

void Click1000WritingLabelsPerRoll(benchmark::State& state) {
  TestProgram program(kSeed);
  LabelsPerRoll labels(program);
  MersenneTwister generator;
  Tally tally(generator, labels, FixedStartSeed(kSeed));
  tally.StartTally();
  QPushButton button;
  QObject::connect(&button, &QPushButton::clicked, [&tally] {
    for (int roll = 0; roll < 1000; ++roll) {
      tally.RollDie();
    }
  });
  for (auto _ : state) {
    QTest::mouseClick(&button, Qt::LeftButton);
  }
}
BENCHMARK(Click1000WritingLabelsPerRoll)->Unit(benchmark::kMicrosecond);

// From constructing the window to its first frame painted, against a window of the same plain Qt
// children and against an empty one, taking turns to go first. Each window is closed, and what
// it left in the event queue handled, before the next is made, none of it counted: a window made
// while another is open costs up to 0.4 ms more, the same for every kind, as the memory of the
// backing stores goes back to the system and comes back page by page. That is no cost of our code
// and would only dilute the ratio, by an amount that changes from run to run.
void FirstFrame(benchmark::State& state) {
  {
    TForm1 ours(FixedStartSeed(kSeed));
    ShowFirstFrame(ours);
    const std::unique_ptr<QWidget> bare = MakeBareWindow();
    ShowFirstFrame(*bare);
    const QString difference = DifferenceFrom(ours, *bare);
    if (!difference.isEmpty()) {
      const std::string message =
          "the plain window differs from ours in its " + difference.toStdString();
      state.SkipWithError(message.c_str());
      return;
    }
  }
  QElapsedTimer timer;
  std::array<std::int64_t, 3> spent{};  // ours, bare, empty
  int first = 0;
  for (auto _ : state) {
    for (int turn = 0; turn < 3; ++turn) {
      const int kind = (first + turn) % 3;
      std::unique_ptr<QWidget> window;
      timer.start();
      if (kind == 0) {
        window = std::make_unique<TForm1>(FixedStartSeed(kSeed));
      } else if (kind == 1) {
        window = MakeBareWindow();
      } else {
        window = MakeEmptyWindow();
      }
      ShowFirstFrame(*window);
      spent[static_cast<std::size_t>(kind)] += timer.nsecsElapsed();
      state.PauseTiming();
      window.reset();
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
      state.ResumeTiming();
    }
    first = (first + 1) % 3;
  }
  const auto perWindow = [&](std::int64_t total) {
    return benchmark::Counter(static_cast<double>(total) / 1e3 /
                              static_cast<double>(state.iterations()));
  };
  state.counters["dicetally_us"] = perWindow(spent[0]);
  state.counters["bare_us"] = perWindow(spent[1]);
  state.counters["empty_us"] = perWindow(spent[2]);
  state.counters["ratio"] = static_cast<double>(spent[0]) / static_cast<double>(spent[1]);
  state.counters["empty_ratio"] = static_cast<double>(spent[0]) / static_cast<double>(spent[2]);
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dice::bench
