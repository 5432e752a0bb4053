#include "bench/ratio_reporter.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace dice::bench {

namespace {

std::string Describe(const std::optional<RatioReporter::Target>& target) {
  if (!target) {
    return "";
  }
  char text[32];
  std::snprintf(text, sizeof text, "%s %.2f", target->atLeast ? ">=" : "<=", target->value);
  return text;
}

bool Meets(double value, const std::optional<RatioReporter::Target>& target) {
  return !target || (target->atLeast ? value >= target->value : value <= target->value);
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  std::vector<Run> shown;
  for (const Run& run : runs) {
    Measured& measured = measured_[run.run_name.str()];
    // A benchmark that refused to run measured nothing: the console shows why, the table
    // says it was not run.
    if (run.error_occurred) {
      measured.error = run.error_message;
      shown.push_back(run);
      continue;
    }
    if (run.run_type == Run::RT_Iteration) {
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
    std::printf("%s: %s\n", name.c_str(), value.c_str());
  }
  std::printf(
      "\n| measure | ratio (median) | lowest .. highest repetition | target | |\n"
      "|---|---|---|---|---|\n");
  for (const Ratio& r : ratios_) {
    const auto numerator = measured_.find(r.numerator);
    const auto denominator = measured_.find(r.denominator);
    const bool byCounter = !r.counter.empty();
    if (numerator == measured_.end() || !numerator->second.median ||
        (!byCounter && (denominator == measured_.end() || !denominator->second.median))) {
      const std::string error =
          numerator == measured_.end() ? std::string() : numerator->second.error;
      std::printf("| %s | not run%s%s | | %s | %s |\n", r.measure.c_str(),
                  error.empty() ? "" : ": ", error.c_str(), Describe(r.median).c_str(),
                  error.empty() ? "" : "MISSED");
      continue;
    }
    const auto valueOf = [&r](const Run& top, const Run* bottom) {
      return bottom == nullptr ? top.counters.at(r.counter).value
                               : top.GetAdjustedCPUTime() / bottom->GetAdjustedCPUTime();
    };
    const double median =
        valueOf(*numerator->second.median, byCounter ? nullptr : &*denominator->second.median);
    double lowest = median;
    double highest = median;
    for (const auto& [index, top] : numerator->second.repetitions) {
      const Run* bottom = nullptr;
      if (!byCounter) {
        const auto found = denominator->second.repetitions.find(index);
        if (found == denominator->second.repetitions.end()) {
          continue;
        }
        bottom = &found->second;
      }
      const double value = valueOf(top, bottom);
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
    }
    const bool met = Meets(median, r.median) && Meets(lowest, r.lowest);
    std::string target = Describe(r.median);
    if (r.lowest) {
      target += ", lowest " + Describe(r.lowest);
    }
    std::printf("| %s | %.2f | %.2f .. %.2f | %s | %s |\n", r.measure.c_str(), median, lowest,
                highest, target.c_str(), !r.median && !r.lowest ? "" : (met ? "met" : "MISSED"));
  }
  std::fflush(stdout);
}

}  // namespace dice::bench
