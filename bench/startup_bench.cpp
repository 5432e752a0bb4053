// A whole start-up as a user meets it: from the process's start to its first frame on a real X
// server, and the process's peak memory at that moment. dicetally against a plain Qt program with
// the same 13 widgets, title, font, size and icon, and against an empty QWidget, taking turns.
//
// Usage: startup_bench ROUNDS DICETALLY PLAIN EMPTY, on the X server that DISPLAY names, with no
// window manager; each round starts each program once. Prints rows of the table that
// script/bench prints.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "bench/first_frame_watch.h"
#include "bench/ratio_row.h"

namespace {

using dice::bench::StartUp;
using dice::bench::Target;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One measure of every start: its time, or its peak memory.
using Measure = double (*)(const StartUp&);
double Time(const StartUp& start) { return start.milliseconds; }
double Memory(const StartUp& start) { return static_cast<double>(start.peakKib) / 1024.0; }

std::vector<double> Each(const std::vector<StartUp>& starts, Measure measure) {
  std::vector<double> values;
  values.reserve(starts.size());
  for (const StartUp& start : starts) {
    values.push_back(measure(start));
  }
  return values;
}

// `ours` against `theirs`: the median of the ratios of the two starts made in each round, with
// the lowest and the highest of them, and the medians of each for the measure's text. A slow
// spell of the machine lasts longer than a round and so falls on both starts of a ratio; the
// ratio of the two medians swings several times as far from run to run on a busy machine.
void PrintRatio(const char* what, const char* unit, const std::vector<StartUp>& ours,
                const std::vector<StartUp>& theirs, Measure measure,
                const std::optional<Target>& target) {
  std::vector<double> ratios;
  ratios.reserve(ours.size());
  for (std::size_t round = 0; round < ours.size(); ++round) {
    ratios.push_back(measure(ours[round]) / measure(theirs[round]));
  }
  const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
  char measureText[256];
  std::snprintf(measureText, sizeof measureText, "%s (medians %.1f vs %.1f %s)", what,
                Median(Each(ours, measure)), Median(Each(theirs, measure)), unit);
  dice::bench::PrintRatioRow(measureText, Median(ratios), *lowest, *highest, target);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 5 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: %s ROUNDS DICETALLY PLAIN EMPTY\n", argv[0]);
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  const std::array<std::string, 3> programs = {argv[2], argv[3], argv[4]};
  try {
    dice::bench::FirstFrameWatch watch;
    // A start of each that is not counted: it brings the programs' files and the font cache into
    // memory, as any earlier start on a desktop has.
    for (const std::string& program : programs) {
      watch.Start(program);
    }
    // Round by round, each program once, in each of the six orders in turn: a start can take
    // longer or shorter after another program than after itself, and so each follows each
    // equally often.
    constexpr std::array<std::array<std::size_t, 3>, 6> kOrders = {
        {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {0, 2, 1}, {2, 1, 0}, {1, 0, 2}}};
    std::array<std::vector<StartUp>, 3> starts;
    for (int round = 0; round < rounds; ++round) {
      for (const std::size_t kind : kOrders[static_cast<std::size_t>(round) % kOrders.size()]) {
        starts[kind].push_back(watch.Start(programs[kind]));
      }
    }
    const auto& [ours, plain, empty] = starts;
    PrintRatio(
        "whole start-up to the first frame on X vs the same 13 plain Qt widgets with the icon",
        "ms", ours, plain, Time, Target{1.05, false});
    PrintRatio("peak memory of those start-ups", "MiB", ours, plain, Memory, Target{1.10, false});
    PrintRatio("whole start-up vs an empty QWidget", "ms", ours, empty, Time, std::nullopt);
    PrintRatio("peak memory vs an empty QWidget", "MiB", ours, empty, Memory, std::nullopt);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
