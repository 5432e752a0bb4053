/*
 * Prints the ratio table as Markdown, one row per call. The header fixes five columns, which both
 * row printers have to keep to.
 */
#include "bench/ratio_row.h"

#include <cstdio>

namespace dice::bench {

namespace {

// Target{4.0, true} becomes ">= 4.00"; no target gives an empty cell.
std::string Describe(const std::optional<Target>& target) {
  if (!target) {
    return "";
  }
  char text[32];
  std::snprintf(text, sizeof text, "%s %.2f", target->atLeast ? ">=" : "<=", target->value);
  return text;
}

// An absent target is met by any value, so a row with one bound is judged on that bound alone. The
// comparison uses the unrounded value: 3.996 prints as 4.00 yet misses ">= 4.00".
bool Meets(double value, const std::optional<Target>& target) {
  return !target || (target->atLeast ? value >= target->value : value <= target->value);
}

}  // namespace

void PrintRatioTableHeader() {
  std::printf(
      "| measure | ratio (median) | lowest .. highest repetition | target | |\n"
      "|---|---|---|---|---|\n");
}

void PrintRatioRow(const std::string& measure, double median, double lowest, double highest,
                   const std::optional<Target>& target, const std::optional<Target>& lowestTarget) {
  std::string bounds = Describe(target);
  if (lowestTarget) {
    bounds += ", lowest " + Describe(lowestTarget);
  }
  const bool met = Meets(median, target) && Meets(lowest, lowestTarget);
  std::printf("| %s | %.2f | %.2f .. %.2f | %s | %s |\n", measure.c_str(), median, lowest, highest,
              bounds.c_str(), !target && !lowestTarget ? "" : (met ? "met" : "MISSED"));
}

// A reason marks the row MISSED; without one, as when a filter left the benchmark out, the verdict
// stays blank.
void PrintNotRunRow(const std::string& measure, const std::string& why,
                    const std::optional<Target>& target) {
  std::printf("| %s | not run%s%s | | %s | %s |\n", measure.c_str(), why.empty() ? "" : ": ",
              why.c_str(), Describe(target).c_str(), why.empty() ? "" : "MISSED");
}

}  // namespace dice::bench
