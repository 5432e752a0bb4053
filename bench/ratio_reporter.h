#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace dice::bench {

// The console output, and after it a table of each measured ratio against its target: one
// benchmark's time over another's, both from this one run, or a counter of one benchmark.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  struct Ratio {
    std::string measure;
    std::string numerator;    // a benchmark's name
    std::string denominator;  // a benchmark's name, or "" when `counter` is the value
    std::string counter;      // a counter of `numerator`, or ""
    double target;
    bool atLeast;  // the value must be at least `target`, else at most
  };

  explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::vector<Ratio> ratios_;
  std::map<std::string, Run> runs_;
};

}  // namespace dice::bench
