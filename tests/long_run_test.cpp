// Long runs of the engine and the display: the invariants over 10^8 rolls, and counters that go
// past 2^32 without a fault, where a 32-bit counter, signed or not, has wrapped.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "display/display.h"
#include "engine/generator.h"
#include "engine/tally.h"
#include "test_support/sum_of_counts.h"

namespace dice {
namespace {

// Each bar within 0..500, together at most 500.
bool BarsAreSound(const Picture& picture) {
  int sum = 0;
  for (const BarPicture& bar : picture.bars) {
    if (bar.width < 0 || bar.width > kFullBarWidth) {
      return false;
    }
    sum += bar.width;
  }
  return sum <= kFullBarWidth;
}

TEST(LongRun, HundredMillionRollsKeepTheInvariants) {
  MersenneTwister generator;
  TallyDisplay display;
  Tally tally(generator, display, [] { return 77U; });
  tally.StartTally();
  constexpr std::int64_t kRolls = 100'000'000;
  for (std::int64_t roll = 1; roll <= kRolls; ++roll) {
    tally.RollDie();
    if (!BarsAreSound(display.Shown())) {
      FAIL() << "unsound bars after roll " << roll;
    }
  }
  EXPECT_EQ(tally.RollTotal(), kRolls);
  EXPECT_EQ(SumOfCounts(tally), kRolls);
}

// Counts only, so that 2^32 rolls take seconds; then the display shows the tally once.
class CountingOnly final : public DisplayOperations {
 public:
  void ShowRoll(const Tally& /*tally*/, int /*face*/) override {}
  void ShowReset(const Tally& /*tally*/) override {}
};

// Where rolls are slow, under an emulator (some twenty times) or the sanitizers (five), only past
// 2^31, where a signed 32-bit counter has wrapped: what is left, an unsigned one, is the same on
// every CPU, and the machine's own optimised build checks it.
#ifdef DICETALLY_SLOW_ROLLS
constexpr std::int64_t kPastTheCounters = std::int64_t{std::numeric_limits<std::int32_t>::max()};
#else
constexpr std::int64_t kPastTheCounters = std::int64_t{std::numeric_limits<std::uint32_t>::max()};
#endif

TEST(LongRun, CountersGoPastThirtyTwoBits) {
  MersenneTwister generator;
  CountingOnly counting;
  Tally tally(generator, counting, [] { return 4U; });
  tally.StartTally();
  constexpr std::int64_t kRolls = kPastTheCounters + 6;
  for (std::int64_t roll = 0; roll < kRolls; ++roll) {
    tally.RollDie();
  }
  ASSERT_EQ(tally.RollTotal(), kRolls);
  ASSERT_EQ(SumOfCounts(tally), kRolls);

  TallyDisplay display;
  display.ShowRoll(tally, 1);
  EXPECT_EQ(
      StatusLineOf(display.Shown()).view(),
      "Dice:1 Total:" + std::to_string(kRolls) + ": Times:" + std::to_string(tally.FaceCount(1)));
  EXPECT_TRUE(BarsAreSound(display.Shown()));
  // Each face near a sixth: 83 pixels, give or take one.
  for (const BarPicture& bar : display.Shown().bars) {
    EXPECT_GE(bar.width, 82);
    EXPECT_LE(bar.width, 84);
  }
}

}  // namespace
}  // namespace dice
