#include "engine/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "test_support/block_operations.h"
#include "test_support/loaded_engine.h"

namespace dice {
namespace {

std::mt19937 StandardEngineWithStateOf(const MersenneTwister& generator) {
  std::mt19937 engine;
  EXPECT_TRUE(LoadState(generator, engine));
  return engine;
}

std::vector<std::uint32_t> Draw(MersenneTwister& generator, std::size_t count) {
  std::vector<std::uint32_t> words;
  words.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    words.push_back(generator.NextRandom());
  }
  return words;
}

// Every test of the generator runs on each set of block operations that this CPU runs, handed to
// the generator in code.
class MersenneTwisterOn : public testing::TestWithParam<const detail::BlockOperations*> {
 protected:
  void SetUp() override {
    if (!CpuRuns(*GetParam())) {
      GTEST_SKIP() << GetParam()->name << " is not run by this CPU";
    }
  }
  MersenneTwister Generator() const { return MersenneTwister(*GetParam()); }
};

TEST_P(MersenneTwisterOn, MatchesStandardEngineOverSeveralTwists) {
  for (const std::uint32_t seed : {0U, 1U, 999U, 5489U, 0x80000000U, 0xFFFFFFFFU}) {
    MersenneTwister generator = Generator();
    generator.SeedGenerator(seed);
    std::mt19937 oracle = StandardEngineWithStateOf(generator);
    for (std::size_t i = 0; i < 3 * kStateSize + 7; ++i) {
      ASSERT_EQ(generator.NextRandom(), oracle()) << "seed " << seed << ", draw " << i;
    }
  }
}

// Golden values from an independent reference written from the published algorithm with the
// 69069 seeding: the first state words, the first five draws and the 2000th.
TEST_P(MersenneTwisterOn, SeedingAndDrawsMatchReference) {
  struct Case {
    std::uint32_t seed;
    std::uint32_t state[3];
    std::uint32_t first[5];
    std::uint32_t draw2000;
  };
  const Case cases[] = {
      {0U,
       {0x0U, 0x11C59U, 0xC3592E13U},
       {477480905U, 3667282373U, 2229421029U, 2807835183U, 2861012660U},
       1975812275U},
      {5489U,
       {0x1698U, 0xC4BECCF8U, 0x1DA52DBAU},
       {3526893021U, 1211545710U, 1184872949U, 3733718818U, 472998554U},
       1422245955U},
      {4357U,
       {0x11EFU, 0x6D945A49U, 0x2FF5DB0FU},
       {2867219139U, 1585203162U, 3113124129U, 2953900839U, 2463794868U},
       1574437082U},
  };
  for (const Case& c : cases) {
    MersenneTwister generator = Generator();
    generator.SeedGenerator(c.seed);
    EXPECT_EQ(generator.Index(), kStateSize);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(generator.State()[i], c.state[i]) << "seed " << c.seed;
    }
    const std::vector<std::uint32_t> words = Draw(generator, 2000);
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(words[i], c.first[i]) << "seed " << c.seed;
    }
    EXPECT_EQ(words.back(), c.draw2000) << "seed " << c.seed;
  }
}

TEST_P(MersenneTwisterOn, NeverSeededDrawsAsSeededWith5489) {
  MersenneTwister unseeded = Generator();
  EXPECT_EQ(unseeded.Index(), MersenneTwister::kNeverSeeded);
  MersenneTwister seeded = Generator();
  seeded.SeedGenerator(5489U);
  EXPECT_EQ(Draw(unseeded, 2 * kStateSize), Draw(seeded, 2 * kStateSize));
}

TEST_P(MersenneTwisterOn, ReseedingRestartsTheSequence) {
  MersenneTwister generator = Generator();
  generator.SeedGenerator(42U);
  const std::vector<std::uint32_t> first = Draw(generator, kStateSize + 100);
  generator.SeedGenerator(7U);
  Draw(generator, 3);
  generator.SeedGenerator(42U);
  EXPECT_EQ(Draw(generator, kStateSize + 100), first);
}

TEST_P(MersenneTwisterOn, SeedZeroRunsNormally) {
  MersenneTwister generator = Generator();
  generator.SeedGenerator(0U);
  EXPECT_EQ(generator.State()[0], 0U);
  for (std::size_t i = 1; i < kStateSize; ++i) {
    EXPECT_NE(generator.State()[i], 0U) << "word " << i;
  }
  const std::vector<std::uint32_t> words = Draw(generator, kStateSize);
  EXPECT_EQ(std::set<std::uint32_t>(words.begin(), words.end()).size(), words.size());
}

// The last word of a block is handed out without a twist; only the draw after it twists.
TEST_P(MersenneTwisterOn, TwistsOnlyWhenTheBlockIsUsedUp) {
  MersenneTwister generator = Generator();
  generator.SeedGenerator(2024U);
  generator.NextRandom();  // twists, hands out word 0
  const auto twisted = generator.State();
  Draw(generator, kStateSize - 2);
  std::mt19937 oracle = StandardEngineWithStateOf(generator);
  const std::uint32_t draw624 = generator.NextRandom();
  EXPECT_EQ(draw624, oracle());
  EXPECT_EQ(generator.State(), twisted);
  EXPECT_EQ(generator.Index(), kStateSize);
  generator.NextRandom();
  EXPECT_NE(generator.State(), twisted);
  EXPECT_EQ(generator.Index(), 1U);
}

TEST_P(MersenneTwisterOn, EveryStartUpSeedHasItsOwnFirstWord) {
  std::set<std::uint32_t> firstWords;
  for (std::uint32_t seed = 0; seed < 1000U; ++seed) {
    MersenneTwister generator = Generator();
    generator.SeedGenerator(seed);
    firstWords.insert(generator.NextRandom());
  }
  EXPECT_EQ(firstWords.size(), 1000U);
}

INSTANTIATE_TEST_SUITE_P(Generator, MersenneTwisterOn, testing::ValuesIn(BuiltBlockOperations()),
                         OperationsName);

// Operations that leave the state as it is and hand out its words untempered: what a generator
// draws then shows whose operations it ran.
void KeepState(detail::StateBlock /*state*/) {}
void CopyState(detail::ConstStateBlock state, detail::StateBlock words) {
  std::copy(state.begin(), state.end(), words.begin());
}
constexpr detail::BlockOperations kUntempered{"untempered", KeepState, CopyState};

TEST(MersenneTwister, RunsTheOperationsItIsHanded) {
  MersenneTwister generator(kUntempered);
  generator.SeedGenerator(5489U);
  // The words of the seeding for 5489, as in SeedingAndDrawsMatchReference.
  EXPECT_EQ(generator.NextRandom(), 0x1698U);
  EXPECT_EQ(generator.NextRandom(), 0xC4BECCF8U);
  EXPECT_EQ(generator.NextRandom(), 0x1DA52DBAU);
  EXPECT_EQ(&generator.Operations(), &kUntempered);
}

// Run on an emulated CPU as well, whose features only CPUID tells.
TEST(MersenneTwister, DefaultsToTheCpusOperations) {
  const Choice& row = ChoiceFor(CpuidFeatures());
  const MersenneTwister generator;
  EXPECT_EQ(generator.Operations().name, row.operations) << row.cpu;
}

}  // namespace
}  // namespace dice
