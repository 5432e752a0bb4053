/*
 * Collects benchmark results as they arrive and turns them into ratios at the end. ReportRuns
 * files each run under its benchmark's name in measured_, and Finalize reads that map, so it has
 * to come after the last report.
 */
#include "bench/ratio_reporter.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/ratio_row.h"

namespace dice::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  std::vector<Run> shown;
  for (const Run& run : runs) {
    // run_name leaves out the aggregate's suffix, so the repetitions and their median land in the
    // same entry.
    Measured& measured = measured_[run.run_name.str()];
    // A benchmark that refused to run measured nothing: the console shows why, the table
    // says it was not run.
    if (run.error_occurred) {
      measured.error = run.error_message;
      shown.push_back(run);
      continue;
    }
    if (run.run_type == Run::RT_Iteration) {
      // Kept for the spread but not added to the console's list.
      measured.repetitions.insert_or_assign(static_cast<int>(run.repetition_index), run);
    } else {
      shown.push_back(run);
      if (run.aggregate_name == "median") {
        measured.median = run;
      }
    }
  }
  // Without repetitions a run is its own median, and the console shows it.
  for (const Run& run : runs) {
    // The loop above has also stored such a run as a repetition, so its lowest and highest equal
    // its median.
    Measured& measured = measured_[run.run_name.str()];
    if (run.run_type == Run::RT_Iteration && run.repetitions <= 1 && !run.error_occurred) {
      measured.median = run;
      shown.push_back(run);
    }
  }
  if (!shown.empty()) {
    ConsoleReporter::ReportRuns(shown);
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::printf("\n");
  for (const auto& [name, value] : machine_) {
    std::printf("- %s: %s\n", name.c_str(), value.c_str());
  }
  std::printf("\n");
  PrintRatioTableHeader();
  for (const Ratio& r : ratios_) {
    const auto numerator = measured_.find(r.numerator);
    const auto denominator = measured_.find(r.denominator);
    const bool byCounter = !r.counter.empty();
    // A counter row has no denominator, so byCounter is tested first and the end iterator is never
    // dereferenced.
    if (numerator == measured_.end() || !numerator->second.median ||
        (!byCounter && (denominator == measured_.end() || !denominator->second.median))) {
      const std::string error =
          numerator == measured_.end() ? std::string() : numerator->second.error;
      PrintNotRunRow(r.measure, error, r.median);
      continue;
    }
    // A null bottom selects the counter, which must exist, as at() throws otherwise. Times are CPU
    // time per iteration in each run's own unit, so both benchmarks must use the same unit: 8 ns
    // over 2 ns gives 4.
    const auto valueOf = [&r](const Run& top, const Run* bottom) {
      return bottom == nullptr ? top.counters.at(r.counter).value
                               : top.GetAdjustedCPUTime() / bottom->GetAdjustedCPUTime();
    };
    const double median =
        valueOf(*numerator->second.median, byCounter ? nullptr : &*denominator->second.median);
    // Starting from the median keeps it inside the printed range, and leaves a valid range when no
    // repetitions pair up.
    double lowest = median;
    double highest = median;
    for (const auto& [index, top] : numerator->second.repetitions) {
      const Run* bottom = nullptr;
      if (!byCounter) {
        const auto found = denominator->second.repetitions.find(index);
        if (found == denominator->second.repetitions.end()) {
          // A repetition without a partner of the same index has no ratio.
          continue;
        }
        bottom = &found->second;
      }
      const double value = valueOf(top, bottom);
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
    }
    PrintRatioRow(r.measure, median, lowest, highest, r.median, r.lowest);
  }
  std::fflush(stdout);
}

}  // namespace dice::bench
