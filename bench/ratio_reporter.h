#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/ratio_row.h"

namespace dice::bench {

// The console output of the aggregates, and after it a table of each measured ratio against its
// target: one benchmark's time over another's, both from this one run, or a counter of one
// benchmark. Each ratio is taken from the medians of the repetitions; its spread is the lowest
// and the highest ratio of repetitions with the same index. The machine they were measured on is
// named above the table, in a list. Both are Markdown, to paste as they are.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  using Target = bench::Target;
  struct Ratio {
    std::string measure;
    std::string numerator;    // a benchmark's name
    std::string denominator;  // a benchmark's name, or "" when `counter` is the value
    std::string counter;      // a counter of `numerator`, or ""
    std::optional<Target> median;
    std::optional<Target> lowest;  // a bound on the lowest repetition, where there is one
  };

  using Machine = std::vector<std::pair<std::string, std::string>>;  // names and values

  // Without colours, so that the output pastes as it is.
  RatioReporter(std::vector<Ratio> ratios, Machine machine)
      : ConsoleReporter(OO_Tabular), ratios_(std::move(ratios)), machine_(std::move(machine)) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Measured {
    std::optional<Run> median;
    std::map<int, Run> repetitions;  // by repetition index
    std::string error;               // why it did not run, if it did not
  };

  std::vector<Ratio> ratios_;
  Machine machine_;
  std::map<std::string, Measured> measured_;  // by benchmark name
};

}  // namespace dice::bench
