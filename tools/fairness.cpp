// How fair is the die? For every start-up seed the program can pick, rolls it a million times
// and measures the six counts against an even split with Pearson's chi-square statistic, which
// for a fair die follows the chi-square distribution with 5 degrees of freedom.
//
// Writes one statistic per line, sorted, to the file named by its argument, and prints the
// figures of the fairness report as Markdown.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

#include "display/display.h"
#include "engine/generator.h"
#include "engine/tally.h"

namespace {

constexpr int kSeeds = 1000;
constexpr std::int64_t kRolls = 1'000'000;

struct SeedResult {
  std::uint32_t seed;
  double chiSquare;
  std::array<std::int64_t, dice::kFaces> counts;
};

// The program's own rolls: the tally started from `seed`, each roll shown by the display.
SeedResult Roll(std::uint32_t seed) {
  dice::MersenneTwister generator;
  dice::TallyDisplay display;
  dice::Tally tally(generator, display, [seed] { return seed; });
  tally.StartTally();
  for (std::int64_t roll = 0; roll < kRolls; ++roll) {
    tally.RollDie();
  }
  SeedResult result{seed, 0.0, {}};
  for (int face = 1; face <= dice::kFaces; ++face) {
    result.counts[static_cast<std::size_t>(face - 1)] = tally.FaceCount(face);
  }
  const double expected = static_cast<double>(kRolls) / dice::kFaces;
  for (const std::int64_t count : result.counts) {
    const double deviation = static_cast<double>(count) - expected;
    result.chiSquare += deviation * deviation / expected;
  }
  return result;
}

// The chi-square distribution with 5 degrees of freedom, in closed form.
double ChiSquare5Cdf(double x) {
  return std::erf(std::sqrt(x / 2)) -
         std::sqrt(2 * x / std::numbers::pi) * std::exp(-x / 2) * (1 + x / 3);
}

// The chance that the Kolmogorov-Smirnov distance of n samples reaches d by chance alone
// (Stephens' approximation of the Kolmogorov distribution).
double KolmogorovSmirnovP(double d, int n) {
  const double root = std::sqrt(static_cast<double>(n));
  const double lambda = (root + 0.12 + 0.11 / root) * d;
  double p = 0;
  for (int k = 1; k <= 100; ++k) {
    p += 2 * ((k % 2 == 1) ? 1 : -1) * std::exp(-2.0 * k * k * lambda * lambda);
  }
  return std::clamp(p, 0.0, 1.0);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fairness STATISTICS-FILE\n");
    return 2;
  }
  std::vector<SeedResult> results;
  results.reserve(kSeeds);
  std::array<std::int64_t, dice::kFaces> pooled{};
  const auto start = std::chrono::steady_clock::now();
  for (std::uint32_t seed = 0; seed < kSeeds; ++seed) {
    results.push_back(Roll(seed));
    for (std::size_t face = 0; face < pooled.size(); ++face) {
      pooled[face] += results.back().counts[face];
    }
  }
  const std::chrono::duration<double, std::nano> rolling = std::chrono::steady_clock::now() - start;
  const double nanosecondsPerRoll = rolling.count() / (static_cast<double>(kSeeds) * kRolls);
  std::sort(results.begin(), results.end(),
            [](const SeedResult& a, const SeedResult& b) { return a.chiSquare < b.chiSquare; });

  std::ofstream statistics(argv[1]);
  double distance = 0;
  double mean = 0;
  for (std::size_t i = 0; i < results.size(); ++i) {
    statistics << results[i].chiSquare << '\n';
    mean += results[i].chiSquare / kSeeds;
    const double cdf = ChiSquare5Cdf(results[i].chiSquare);
    const double below = static_cast<double>(i) / kSeeds;
    const double upTo = static_cast<double>(i + 1) / kSeeds;
    distance = std::max({distance, cdf - below, upTo - cdf});
  }

  std::printf(
      "| seeds | rolls per seed | mean chi-square (5 expected) | KS distance | KS p-value |\n");
  std::printf("|---|---|---|---|---|\n");
  std::printf("| %d | %lld | %.3f | %.4f | %.3f |\n\n", kSeeds, static_cast<long long>(kRolls),
              mean, distance, KolmogorovSmirnovP(distance, kSeeds));

  std::printf("The five seeds furthest from an even split:\n\n");
  std::printf("| seed | chi-square | chance of one as large | counts of faces 1 to 6 |\n");
  std::printf("|---|---|---|---|\n");
  for (auto worst = results.rbegin(); worst != results.rbegin() + 5; ++worst) {
    std::printf("| %u | %.2f | %.4f | ", worst->seed, worst->chiSquare,
                1 - ChiSquare5Cdf(worst->chiSquare));
    for (const std::int64_t count : worst->counts) {
      std::printf("%lld ", static_cast<long long>(count));
    }
    std::printf("|\n");
  }

  // Of the 2^32 words, faces 1 to 4 own 715827883 each and faces 5 and 6 715827882: together
  // faces 1 to 4 come up with probability 4 * 715827883 / 2^32 instead of 2/3.
  constexpr double kWords = 4294967296.0;
  const double highFaces = 4 * 715827883.0 / kWords;
  const double bias = highFaces - 2.0 / 3.0;
  std::int64_t pooledHigh = 0;
  std::int64_t pooledTotal = 0;
  for (std::size_t face = 0; face < pooled.size(); ++face) {
    pooledTotal += pooled[face];
    pooledHigh += face < 4 ? pooled[face] : 0;
  }
  // Rolls for the bias to stand three standard deviations out: 3 sqrt(p (1 - p) / n) = bias.
  const double rollsToSee = 9 * highFaces * (1 - highFaces) / (bias * bias);
  const double years = rollsToSee * nanosecondsPerRoll * 1e-9 / (365.25 * 24 * 3600);
  std::printf("\n| | faces 1 to 4 together |\n|---|---|\n");
  std::printf("| a perfectly fair die | 0.666666666667 |\n");
  std::printf("| (word mod 6) + 1 | %.12f (%.3g more) |\n", highFaces, bias);
  std::printf("| all %lld rolls above | %.12f |\n\n", static_cast<long long>(pooledTotal),
              static_cast<double>(pooledHigh) / static_cast<double>(pooledTotal));
  std::printf(
      "To show that bias three standard deviations clear of chance takes about %.2g rolls: "
      "%.2g years of rolling at %.0f ns a roll, what a roll with its display took here.\n",
      rollsToSee, years, nanosecondsPerRoll);
  return 0;
}
