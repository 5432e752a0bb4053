#include "bench/ratio_reporter.h"

#include <cstdio>

namespace dice::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  // With repetitions, each benchmark's median stands for it.
  for (const Run& run : runs) {
    if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
      runs_.insert_or_assign(run.run_name.str(), run);
    }
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::printf("\n| measure | ratio | target | |\n|---|---|---|---|\n");
  for (const Ratio& r : ratios_) {
    const auto numerator = runs_.find(r.numerator);
    const auto denominator = runs_.find(r.denominator);
    double value = 0;
    if (numerator != runs_.end() && !r.counter.empty()) {
      value = numerator->second.counters.at(r.counter).value;
    } else if (numerator != runs_.end() && denominator != runs_.end()) {
      value = numerator->second.GetAdjustedCPUTime() / denominator->second.GetAdjustedCPUTime();
    } else {
      std::printf("| %s | not run | | |\n", r.measure.c_str());
      continue;
    }
    const bool met = r.atLeast ? value >= r.target : value <= r.target;
    std::printf("| %s | %.2f | %s %.2f | %s |\n", r.measure.c_str(), value,
                r.atLeast ? ">=" : "<=", r.target, met ? "met" : "MISSED");
  }
  std::fflush(stdout);
}

}  // namespace dice::bench
