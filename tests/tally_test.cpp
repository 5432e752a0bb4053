#include "engine/tally.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "engine/generator.h"
#include "test_support/loaded_engine.h"
#include "test_support/sum_of_counts.h"

namespace dice {
namespace {

// Remembers every call, with what the tally said at the moment of the call.
class RecordingDisplay final : public DisplayOperations {
 public:
  struct Roll {
    int face;
    std::int64_t faceCount;
    std::int64_t total;
  };

  void ShowRoll(const Tally& tally, int face) override {
    rolls.push_back({face, tally.FaceCount(face), tally.RollTotal()});
  }
  void ShowReset(const Tally& tally) override {
    ++resets;
    totalAtReset = tally.RollTotal();
  }

  std::vector<int> Faces() const {
    std::vector<int> faces;
    for (const Roll& roll : rolls) {
      faces.push_back(roll.face);
    }
    return faces;
  }

  std::vector<Roll> rolls;
  int resets = 0;
  std::int64_t totalAtReset = -1;
};

// The faces that `count` rolls after seeding with `seed` must show: the words of std::mt19937
// holding the state that seed gives, each word's remainder by six, plus one.
std::vector<int> ExpectedFaces(std::uint32_t seed, int count) {
  std::mt19937 oracle;
  EXPECT_TRUE(LoadSeededState(seed, oracle));
  std::vector<int> faces;
  faces.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    faces.push_back(static_cast<int>(oracle() % 6U) + 1);
  }
  return faces;
}

struct Started {
  explicit Started(std::uint32_t seed) : tally(generator, display, [seed] { return seed; }) {
    tally.StartTally();
  }
  MersenneTwister generator;
  RecordingDisplay display;
  Tally tally;
};

TEST(FaceOfWord, IsRemainderBySixPlusOne) {
  EXPECT_EQ(FaceOfWord(0U), 1);
  EXPECT_EQ(FaceOfWord(5U), 6);
  EXPECT_EQ(FaceOfWord(6U), 1);
  EXPECT_EQ(FaceOfWord(0xFFFFFFFFU), 4);
  EXPECT_EQ(FaceOfWord(0xFFFFFFFAU), 5);  // 2^32 - 6 = 6 * 715827881 + 4
}

TEST(Tally, StartTallySeedsAndShowsAnEmptyTally) {
  Started s(321U);
  EXPECT_EQ(s.display.resets, 1);
  EXPECT_EQ(s.display.totalAtReset, 0);
  EXPECT_EQ(s.tally.RollTotal(), 0);
  for (int face = 1; face <= kFaces; ++face) {
    EXPECT_EQ(s.tally.FaceCount(face), 0);
  }
  MersenneTwister seededAlike;
  seededAlike.SeedGenerator(321U);
  EXPECT_EQ(s.generator.State(), seededAlike.State());
  EXPECT_EQ(s.generator.Index(), seededAlike.Index());
}

TEST(Tally, BatchesCountEveryRollOfTheSequence) {
  for (const int batch : {1, 10, 100, 1000}) {
    Started s(17U);
    for (int i = 0; i < batch; ++i) {
      s.tally.RollDie();
    }
    const std::vector<int> expected = ExpectedFaces(17U, batch);
    EXPECT_EQ(s.display.Faces(), expected) << "batch " << batch;
    EXPECT_EQ(s.tally.RollTotal(), batch);
    EXPECT_EQ(SumOfCounts(s.tally), batch);
    for (int face = 1; face <= kFaces; ++face) {
      EXPECT_EQ(s.tally.FaceCount(face), std::count(expected.begin(), expected.end(), face))
          << "batch " << batch << ", face " << face;
    }
  }
}

TEST(Tally, ShowRollSeesTheRollAlreadyCounted) {
  Started s(5U);
  std::vector<std::int64_t> counts(kFaces + 1, 0);
  for (int i = 1; i <= 50; ++i) {
    s.tally.RollDie();
    const RecordingDisplay::Roll& roll = s.display.rolls.back();
    ++counts[static_cast<std::size_t>(roll.face)];
    EXPECT_EQ(roll.total, i);
    EXPECT_EQ(roll.faceCount, counts[static_cast<std::size_t>(roll.face)]);
  }
}

TEST(Tally, ResetZeroesTheCountsButNotTheSequence) {
  Started s(99U);
  for (int i = 0; i < 700; ++i) {
    s.tally.RollDie();
  }
  s.tally.ResetTally();
  EXPECT_EQ(s.display.resets, 2);
  EXPECT_EQ(s.display.totalAtReset, 0);
  EXPECT_EQ(SumOfCounts(s.tally), 0);
  s.tally.RollDie();
  EXPECT_EQ(s.tally.RollTotal(), 1);
  EXPECT_EQ(s.tally.FaceCount(s.display.rolls.back().face), 1);
  // Enough rolls after the reset that a generator started afresh could not match them by chance.
  for (int i = 1; i < 40; ++i) {
    s.tally.RollDie();
  }
  EXPECT_EQ(s.display.Faces(), ExpectedFaces(99U, 740));
}

TEST(Tally, SameStartSeedRollsTheSameFaces) {
  Started first(123U);
  Started second(123U);
  for (int i = 0; i < 300; ++i) {
    first.tally.RollDie();
    second.tally.RollDie();
    if (i == 150) {
      second.tally.ResetTally();
    }
  }
  EXPECT_EQ(first.display.Faces(), second.display.Faces());
}

TEST(StartSeed, StaysWithin0To999AndFollowsTheClock) {
  std::set<std::uint32_t> seeds;
  for (std::uint64_t time = 0; time < 20000U; ++time) {
    const std::uint32_t seed = DrawStartSeed(time * 1000003U);
    ASSERT_LE(seed, 999U);
    seeds.insert(seed);
  }
  EXPECT_EQ(seeds.size(), 1000U);  // every seed turns up
}

// The clock's own reading, not a coarse one: start-ups a few microseconds apart already draw
// different seeds. 50 draws from 1000 seeds repeat about one seed; a clock read in seconds or
// hours would repeat nearly all of them.
TEST(StartSeed, TimeOfDaySeedChangesWithinMicroseconds) {
  std::set<std::uint32_t> seeds;
  for (int start = 0; start < 50; ++start) {
    const std::uint32_t seed = TimeOfDayStartSeed();
    ASSERT_LE(seed, 999U);
    seeds.insert(seed);
  }
  EXPECT_GE(seeds.size(), 40U);
}

}  // namespace
}  // namespace dice
