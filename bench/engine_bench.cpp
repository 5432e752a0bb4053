// The roll engine and the display arithmetic against what a user would pick instead.
#include <benchmark/benchmark.h>

#include <array>
#include <boost/random/mersenne_twister.hpp>
#include <cstdint>
#include <random>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/generator.h"
#include "engine/tally.h"
#include "test_support/loaded_engine.h"
#include "window/display.h"
#include "window/share.h"

namespace dice::bench {
namespace {

constexpr std::uint32_t kSeed = 2026U;

MersenneTwister Seeded() {
  MersenneTwister generator;
  generator.SeedGenerator(kSeed);
  return generator;
}

// `engine` loaded with our seeded state, after checking that it draws the same words as we do.
template <typename Engine>
bool LoadAndCheck(benchmark::State& state, Engine& engine) {
  MersenneTwister generator = Seeded();
  if (!LoadState(generator, engine)) {
    state.SkipWithError("the engine did not take the state");
    return false;
  }
  Engine copy = engine;
  for (int i = 0; i < 3 * MersenneTwister::kStateSize; ++i) {
    if (generator.NextRandom() != static_cast<std::uint32_t>(copy())) {
      state.SkipWithError("the engine draws other words");
      return false;
    }
  }
  return true;
}

// Every word is folded into a sum that the compiler must keep, so that each draw really reads
// its word: handed to DoNotOptimize alone, a word still in memory need never be loaded.
void NextRandom(benchmark::State& state) {
  MersenneTwister generator = Seeded();
  std::uint32_t sum = 0;
  for (auto _ : state) {
    sum += generator.NextRandom();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(NextRandom);

template <typename Engine>
void SameStateEngine(benchmark::State& state) {
  Engine engine;
  if (!LoadAndCheck(state, engine)) {
    return;
  }
  std::uint32_t sum = 0;
  for (auto _ : state) {
    sum += static_cast<std::uint32_t>(engine());
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SameStateEngine<std::mt19937>)->Name("StdMt19937");
BENCHMARK(SameStateEngine<boost::random::mt19937>)->Name("BoostMt19937");

// Tallies as the window meets them: the counts after 1 to 5000 rolls of the die.
struct Tallied {
  std::array<std::int64_t, kFaces> counts;
  std::int64_t total;
};
const std::vector<Tallied>& Tallies() {
  static const std::vector<Tallied> tallies = [] {
    std::vector<Tallied> all;
    MersenneTwister generator = Seeded();
    Tallied t{};
    for (int roll = 1; roll <= 5000; ++roll) {
      ++t.counts[static_cast<std::size_t>(FaceOfWord(generator.NextRandom()) - 1)];
      ++t.total;
      all.push_back(t);
    }
    return all;
  }();
  return tallies;
}

// All six bars of a tally: the exact integer arithmetic against x87 extended precision.
template <Bar (*BarOfShare)(std::int64_t, std::int64_t)>
void SixBars(benchmark::State& state) {
  const std::vector<Tallied>& tallies = Tallies();
  for (const Tallied& t : tallies) {
    for (const std::int64_t count : t.counts) {
      const Bar bar = BarOfShare(count, t.total);
      const Bar exact = BarOf(count, t.total);
      if (bar.width != exact.width || bar.percent != exact.percent) {
        state.SkipWithError("the bars differ from the exact ones");
        return;
      }
    }
  }
  std::size_t next = 0;
  for (auto _ : state) {
    const Tallied& t = tallies[next];
    next = next + 1 == tallies.size() ? 0 : next + 1;
    for (const std::int64_t count : t.counts) {
      const Bar bar = BarOfShare(count, t.total);
      benchmark::DoNotOptimize(bar.width);
      benchmark::DoNotOptimize(bar.percent);
    }
  }
}

// The x87 way at its fastest: truncating through a 64-bit integer. Through a 32-bit one the
// same code ran up to thirty times slower here, for a reason of the CPU's own.
Bar ExtendedBarOf(std::int64_t count, std::int64_t total) {
  const long double share = static_cast<long double>(count) / static_cast<long double>(total);
  return {static_cast<int>(static_cast<std::int64_t>(share * 500.0L)),
          static_cast<int>(static_cast<std::int64_t>(share * 100.0L))};
}

BENCHMARK(SixBars<BarOf>)->Name("ExactShares");
BENCHMARK(SixBars<ExtendedBarOf>)->Name("ExtendedShares");

// One roll as a batch makes it: the tally and the display's picture.
void RollDie(benchmark::State& state) {
  MersenneTwister generator;
  TallyDisplay display;
  Tally tally(generator, display, [] { return kSeed; });
  tally.StartTally();
  const std::int64_t before = AllocationCount();
  for (auto _ : state) {
    tally.RollDie();
  }
  state.counters["allocations_per_roll"] = benchmark::Counter(
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RollDie);

}  // namespace
}  // namespace dice::bench
