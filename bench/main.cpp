#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/ratio_reporter.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  dice::bench::RatioReporter reporter({
      {"NextRandom vs std::mt19937 (same words)", "StdMt19937", "NextRandom", "", 3.0, true},
      {"NextRandom vs boost::random::mt19937", "BoostMt19937", "NextRandom", "", 1.5, true},
      {"exact shares vs x87 long double", "ExactShares", "ExtendedShares", "", 4.0, false},
      {"heap allocations per RollDie", "RollDie", "", "allocations_per_roll", 0.0, false},
      {"\"1000回\" click vs labels written per roll", "Click1000WritingLabelsPerRoll", "Click1000",
       "", 50.0, true},
      {"first frame vs a bare window", "FirstFrame", "", "ratio", 1.1, false},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
