// The roll engine and the display arithmetic against what a user would pick instead.
#include <benchmark/benchmark.h>

#include <array>
#include <boost/random/mersenne_twister.hpp>
#include <cstdint>
#include <random>
#include <vector>

#include "bench/allocation_counter.h"
#include "display/display.h"
#include "display/share.h"
#include "engine/generator.h"
#include "engine/tally.h"
#include "test_support/loaded_engine.h"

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
  for (std::size_t i = 0; i < 3 * kStateSize; ++i) {
    if (generator.NextRandom() != static_cast<std::uint32_t>(copy())) {
      state.SkipWithError("the engine draws other words");
      return false;
    }
  }
  return true;
}

// Words per iteration, as one "1000回" click draws them.
constexpr int kWordsPerBatch = 1000;

// The time per item (a word, a tally), shown beside the rate.
benchmark::Counter TimePerItem(std::int64_t items) {
  return benchmark::Counter(static_cast<double>(items),
                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Draws a batch of words per iteration into a sum kept in a register, and hands the sum to
// DoNotOptimize once per batch. On every draw, DoNotOptimize's memory clobber would send the
// generator's index through memory and back, a round trip that on some CPUs costs more than
// the draw itself and that every engine pays alike, so the ratio would measure the harness.
// Built with g++ 12 -O2, each engine's loop keeps the sum and the index in registers, loads one
// state word (and tempers it, for the other two), stores the index back as the refill may read
// it, and calls the refill every 624th word: nothing hoisted, nothing vectorised.
template <typename Draw>
void DrawBatches(benchmark::State& state, Draw draw) {
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (int i = 0; i < kWordsPerBatch; ++i) {
      sum += draw();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kWordsPerBatch);
  state.counters["per_word"] = TimePerItem(state.iterations() * kWordsPerBatch);
}

void NextRandom(benchmark::State& state) {
  MersenneTwister generator = Seeded();
  DrawBatches(state, [&generator] { return generator.NextRandom(); });
}
BENCHMARK(NextRandom);

template <typename Engine>
void SameStateEngine(benchmark::State& state) {
  Engine engine;
  if (!LoadAndCheck(state, engine)) {
    return;
  }
  DrawBatches(state, [&engine] { return static_cast<std::uint32_t>(engine()); });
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

constexpr std::size_t kTalliesPerBatch = 1000;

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
  // A batch of tallies per iteration, as a "1000回" click has the display show a tally after
  // each roll; every bar is folded into a value kept in a register, handed to DoNotOptimize once
  // per batch. Each bar is a call (BarOf lives in its own file), so none is hoisted or merged.
  std::size_t next = 0;
  for (auto _ : state) {
    std::uint32_t folded = 0;
    for (std::size_t i = 0; i < kTalliesPerBatch; ++i) {
      const Tallied& t = tallies[next];
      next = next + 1 == tallies.size() ? 0 : next + 1;
      for (const std::int64_t count : t.counts) {
        const Bar bar = BarOfShare(count, t.total);
        folded = folded * 31U + static_cast<std::uint32_t>(bar.width) * 128U +
                 static_cast<std::uint32_t>(bar.percent);
      }
    }
    benchmark::DoNotOptimize(folded);
  }
  const std::int64_t tallied = state.iterations() * static_cast<std::int64_t>(kTalliesPerBatch);
  state.SetItemsProcessed(tallied);
  state.counters["per_tally"] = TimePerItem(tallied);
}

BENCHMARK(SixBars<BarOf>)->Name("ExactShares");

#ifdef __x86_64__
// The x87 way at its fastest, and out of line as BarOf is: SSE3's fisttp truncates directly,
// where plain x87 code switches the rounding mode with two fldcw around every conversion. Those
// are microcoded, and on an AMD EPYC (family 25) the same fldcw loop took from 3 to 130 ns a
// bar depending only on where the linker placed it.
[[gnu::noinline, gnu::target("sse3")]] Bar ExtendedBarOf(std::int64_t count, std::int64_t total) {
  const long double share = static_cast<long double>(count) / static_cast<long double>(total);
  return {static_cast<int>(static_cast<std::int64_t>(share * 500.0L)),
          static_cast<int>(static_cast<std::int64_t>(share * 100.0L))};
}

void ExtendedShares(benchmark::State& state) {
  if (__builtin_cpu_supports("sse3") == 0) {
    state.SkipWithError("this CPU has no SSE3");
    return;
  }
  SixBars<ExtendedBarOf>(state);
}

BENCHMARK(ExtendedShares);
#endif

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
