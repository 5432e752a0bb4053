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
#include "engine/generator.h"
#include "engine/tally.h"
#include "window/display.h"
#include "window/main_window.h"

namespace dice::bench {
namespace {

constexpr std::uint32_t kSeed = 2026U;
std::uint32_t FixedSeed() { return kSeed; }

// "1000回" on the real window, from the click until its labels hold the result.
void Click1000(benchmark::State& state) {
  TForm1 form(FixedSeed);
  auto* button = form.findChild<QPushButton*>(QStringLiteral("Button4"));
  for (auto _ : state) {
    QTest::mouseClick(button, Qt::LeftButton);
  }
}
BENCHMARK(Click1000)->Unit(benchmark::kMicrosecond);

// The obvious design instead: every roll writes the Qt labels themselves.
class LabelSurface final : public DisplaySurface {
 public:
  explicit LabelSurface(const QWidget& form) {
    status_ = form.findChild<QLabel*>(QStringLiteral("Label1"));
    for (int face = 1; face <= kFaces; ++face) {
      bars_[static_cast<std::size_t>(face - 1)] =
          form.findChild<QLabel*>(QStringLiteral("Label%1").arg(face + 2));
    }
  }
  void SetStatusText(std::string_view text) override {
    status_->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    status_->adjustSize();
  }
  void SetBarWidth(int face, int width) override { Bar(face)->resize(width, Bar(face)->height()); }
  void SetBarText(int face, std::string_view text) override {
    Bar(face)->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  }
  void SetBarDescription(int face, std::string_view text) override {
    Bar(face)->setAccessibleDescription(
        QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  }

 private:
  QLabel* Bar(int face) const { return bars_.at(static_cast<std::size_t>(face - 1)); }
  QLabel* status_;
  std::array<QLabel*, kFaces> bars_{};
};

void Click1000WritingLabelsPerRoll(benchmark::State& state) {
  TForm1 form(FixedSeed);
  LabelSurface labels(form);
  TallyDisplay display(labels);
  MersenneTwister generator;
  Tally tally(generator, display, FixedSeed);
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
    TForm1 ours(FixedSeed);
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
        window = std::make_unique<TForm1>(FixedSeed);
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
