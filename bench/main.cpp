/*
 * Runs the registered benchmarks under one QApplication and gives their results to a reporter that
 * ends with a table of ratios. A missed target shows only in that table; the exit code stays 0.
 */
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/machine.h"
#include "bench/ratio_reporter.h"

int main(int argc, char* argv[]) {
  // Must come before the QApplication, which picks its platform when constructed. A value already
  // set wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  // QApplication has already taken its own options out of argv, and this call removes the
  // library's, so whatever is left is unknown to both.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  const dice::bench::RatioReporter::Machine machine = dice::bench::MachineContext();
  for (const auto& [name, value] : machine) {
    benchmark::AddCustomContext(name, value);
  }
  using Target = dice::bench::RatioReporter::Target;
  // The names must match the registered benchmarks exactly. Target{4.0, true} asks for at least 4:
  // the numerator's time must be four times the denominator's or more.
  dice::bench::RatioReporter reporter(
      {
          {"NextRandom vs std::mt19937 (same words)",
           "StdMt19937",
           "NextRandom",
           "",
           Target{4.0, true},
           {}},
          {"NextRandom vs boost::random::mt19937", "BoostMt19937", "NextRandom", "",
           Target{1.8, true}, Target{1.5, true}},
          {"exact shares vs x87 long double",
           "ExactShares",
           "ExtendedShares",
           "",
           Target{4.0, false},
           {}},
          {"heap allocations per RollDie",
           "RollDie",
           "",
           "allocations_per_roll",
           Target{0.0, false},
           {}},
          {"\"1000回\" click vs labels written per roll",
           "Click1000WritingLabelsPerRoll",
           "Click1000",
           "",
           Target{150.0, true},
           {}},
          {"in-process construction to first frame vs the same 13 plain Qt widgets",
           "FirstFrame",
           "",
           "ratio",
           {},
           {}},
          {"in-process construction to first frame vs an empty QWidget",
           "FirstFrame",
           "",
           "empty_ratio",
           {},
           {}},
      },
      machine);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
