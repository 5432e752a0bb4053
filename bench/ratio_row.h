#pragma once

#include <optional>
#include <string>

namespace dice::bench {

// A bound that a measured ratio must keep.
struct Target {
  double value;
  bool atLeast;  // the ratio must be at least `value`, else at most
};

// The table of measured ratios that script/bench prints: its header, and one row of it with the
// ratio of the medians, the lowest and highest ratio of single repetitions, the target and
// whether the ratio meets it (and `lowestTarget`, a bound on the lowest, where there is one).
void PrintRatioTableHeader();
void PrintRatioRow(const std::string& measure, double median, double lowest, double highest,
                   const std::optional<Target>& target,
                   const std::optional<Target>& lowestTarget = std::nullopt);
// A row for a measure that was not run, with why.
void PrintNotRunRow(const std::string& measure, const std::string& why,
                    const std::optional<Target>& target);

}  // namespace dice::bench
