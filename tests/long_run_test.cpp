// Long runs of the engine and the display: the invariants over 10^8 rolls, and counters that go
// past 2^31 - 1 without a fault.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/generator.h"
#include "engine/tally.h"
#include "window/display.h"

namespace dice {
namespace {

// Checks the bars after every roll: each within 0..500, together at most 500.
class CheckingSurface final : public DisplaySurface {
 public:
  void SetStatusText(std::string_view text) override { status.assign(text); }
  void SetBarWidth(int face, int width) override {
    widths[static_cast<std::size_t>(face - 1)] = width;
  }
  void SetBarText(int /*face*/, std::string_view /*text*/) override {}
  void SetBarDescription(int /*face*/, std::string_view /*text*/) override {}

  bool BarsAreSound() const {
    int sum = 0;
    for (const int width : widths) {
      if (width < 0 || width > kFullBarWidth) {
        return false;
      }
      sum += width;
    }
    return sum <= kFullBarWidth;
  }

  std::string status;
  std::array<int, kFaces> widths{};
};

std::int64_t SumOfCounts(const Tally& tally) {
  std::int64_t sum = 0;
  for (int face = 1; face <= kFaces; ++face) {
    sum += tally.FaceCount(face);
  }
  return sum;
}

TEST(LongRun, HundredMillionRollsKeepTheInvariants) {
  MersenneTwister generator;
  CheckingSurface surface;
  TallyDisplay display(surface);
  Tally tally(generator, display, [] { return 77U; });
  tally.StartTally();
  constexpr std::int64_t kRolls = 100'000'000;
  for (std::int64_t roll = 1; roll <= kRolls; ++roll) {
    tally.RollDie();
    if (!surface.BarsAreSound()) {
      FAIL() << "unsound bars after roll " << roll;
    }
  }
  EXPECT_EQ(tally.RollTotal(), kRolls);
  EXPECT_EQ(SumOfCounts(tally), kRolls);
}

// Counts only, so that 2^31 rolls take seconds; then the display shows the tally once.
class CountingOnly final : public DisplayOperations {
 public:
  void ShowRoll(const Tally& /*tally*/, int /*face*/) override {}
  void ShowReset(const Tally& /*tally*/) override {}
};

TEST(LongRun, CountersGoPastTwoToTheThirtyOne) {
  MersenneTwister generator;
  CountingOnly counting;
  Tally tally(generator, counting, [] { return 4U; });
  tally.StartTally();
  constexpr std::int64_t kRolls = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 6;
  for (std::int64_t roll = 0; roll < kRolls; ++roll) {
    tally.RollDie();
  }
  ASSERT_EQ(tally.RollTotal(), kRolls);
  ASSERT_EQ(SumOfCounts(tally), kRolls);

  CheckingSurface surface;
  TallyDisplay display(surface);
  display.ShowRoll(tally, 1);
  EXPECT_EQ(surface.status, "Dice:1 Total:2147483653: Times:" + std::to_string(tally.FaceCount(1)));
  EXPECT_TRUE(surface.BarsAreSound());
  // Each face near a sixth: 83 pixels, give or take one.
  for (const int width : surface.widths) {
    EXPECT_GE(width, 82);
    EXPECT_LE(width, 84);
  }
}

}  // namespace
}  // namespace dice
