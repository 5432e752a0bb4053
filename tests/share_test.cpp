#include "display/share.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <random>

#include "test_support/reference_bar.h"

namespace dice {
namespace {

constexpr std::int64_t kMaxTotal = std::numeric_limits<std::int64_t>::max();

struct KnownShare {
  const char* name;
  std::int64_t count;
  std::int64_t total;
  int width;
  int percent;
};
constexpr KnownShare kKnownShares[] = {
    {"first roll, rolled face", 1, 1, 500, 100},
    {"first roll, other face", 0, 1, 0, 0},
    {"no rolls at all", 0, 0, 0, 0},
    {"one of three", 1, 3, 166, 33},
    {"two of three", 2, 3, 333, 66},
    {"one of six", 1, 6, 83, 16},
    // Where 64-bit rounding lands just below a whole number and truncation takes it down.
    {"53 of 100", 53, 100, 265, 52},
    {"59 of 100", 59, 100, 295, 58},
    {"29 of 100 (double: 28 %)", 29, 100, 145, 29},
    {"29 of 50 (double: 57 %)", 29, 50, 290, 58},
    {"1 of 125", 1, 125, 3, 0},
    {"64 of 125", 64, 125, 255, 51},
    // Counters past 32 bits.
    {"half of 2^32", 1LL << 31, 1LL << 32, 250, 50},
    {"a third of 3 * 2^61", 1LL << 61, 3LL << 61, 166, 33},
    {"one of the largest total", 1, kMaxTotal, 0, 0},
    // One roll short of all of them is 1 - 2^-63 after rounding: still short of a full bar.
    {"all but one of the largest total", kMaxTotal - 1, kMaxTotal, 499, 99},
    {"all of the largest total", kMaxTotal, kMaxTotal, 500, 100},
};

TEST(BarOf, KnownShares) {
  for (const KnownShare& c : kKnownShares) {
    const Bar bar = BarOf(c.count, c.total);
    EXPECT_EQ(bar.width, c.width) << c.name;
    EXPECT_EQ(bar.percent, c.percent) << c.name;
    EXPECT_EQ(BarWidth(c.count, c.total), c.width) << c.name;
    EXPECT_EQ(BarPercent(c.count, c.total), c.percent) << c.name;
  }
}

// A total of random magnitude, 1 to 2^63 - 1, whose bit length is uniform.
std::int64_t RandomTotal(std::mt19937_64& random) {
  const int bits = static_cast<int>(random() % 63U) + 1;
  return static_cast<std::int64_t>(random() >> (64 - bits) | (1ULL << (bits - 1)));
}

// A count anywhere below `total`.
std::int64_t RandomCount(std::mt19937_64& random, std::int64_t total) {
  return static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(total));
}

// Two ways of working out the bar of `count` of `total` agree.
template <typename One, typename Other>
void ExpectSameBar(const One& one, const Other& other, std::int64_t count, std::int64_t total) {
  ASSERT_EQ(one.width, other.width) << count << " of " << total;
  ASSERT_EQ(one.percent, other.percent) << count << " of " << total;
}

// `check` of every tally of up to `largest` rolls: every total, every count from none to all.
template <typename Check>
void ForEverySmallTally(std::int64_t largest, Check check) {
  for (std::int64_t total = 1; total <= largest; ++total) {
    for (std::int64_t count = 0; count <= total; ++count) {
      check(count, total);
    }
  }
}

// The hardware's own extended precision is the reference where `long double` is that format.
#if LDBL_MANT_DIG == 64
constexpr bool kHaveExtended = true;
#else
constexpr bool kHaveExtended = false;
#endif

Bar ExtendedBar(std::int64_t count, std::int64_t total) {
  const long double share = static_cast<long double>(count) / static_cast<long double>(total);
  return {static_cast<int>(share * 500.0L), static_cast<int>(share * 100.0L)};
}

void ExpectSameAsExtended(std::int64_t count, std::int64_t total) {
  ExpectSameBar(BarOf(count, total), ExtendedBar(count, total), count, total);
}

TEST(BarOf, MatchesExtendedPrecisionForEverySmallTally) {
  if (!kHaveExtended) {
    GTEST_SKIP() << "long double is not the 64-bit-significand format here";
  }
  ForEverySmallTally(3000, ExpectSameAsExtended);
}

TEST(BarOf, MatchesExtendedPrecisionForLargeTallies) {
  if (!kHaveExtended) {
    GTEST_SKIP() << "long double is not the 64-bit-significand format here";
  }
  std::mt19937_64 random(20261222U);
  for (int i = 0; i < 300000; ++i) {
    // Totals of every magnitude, and counts anywhere and right beside the bars' step edges.
    const std::int64_t total = RandomTotal(random);
    ExpectSameAsExtended(RandomCount(random, total), total);
    for (const std::int64_t factor : {100, 500}) {
      const std::int64_t step =
          static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(factor)) + 1;
      const auto edge = static_cast<std::int64_t>(static_cast<long double>(total) *
                                                  static_cast<long double>(step) /
                                                  static_cast<long double>(factor));
      for (std::int64_t count = edge - 1; count <= edge + 1; ++count) {
        if (0 <= count && count <= total) {
          ExpectSameAsExtended(count, total);
        }
      }
    }
  }
}

// The reference that the display's and the window's tests hold the bars to, worked out by hand:
// the known shares, and where `long double` is the x87 format, the hardware's own arithmetic.
TEST(BarByHand, KnownShares) {
  for (const KnownShare& c : kKnownShares) {
    const reference::ReferenceBar bar = reference::BarByHand(c.count, c.total);
    EXPECT_EQ(bar.width, c.width) << c.name;
    EXPECT_EQ(bar.percent, c.percent) << c.name;
  }
}

TEST(BarByHand, MatchesExtendedPrecision) {
  if (!kHaveExtended) {
    GTEST_SKIP() << "long double is not the 64-bit-significand format here";
  }
  const auto expectSame = [](std::int64_t count, std::int64_t total) {
    ExpectSameBar(reference::BarByHand(count, total), ExtendedBar(count, total), count, total);
  };
  ForEverySmallTally(1000, expectSame);
  std::mt19937_64 random(7U);
  for (int i = 0; i < 100000; ++i) {
    const std::int64_t total = RandomTotal(random);
    expectSame(RandomCount(random, total), total);
    expectSame(total - RandomCount(random, std::min<std::int64_t>(total, 3)), total);
  }
}

// The quick path (one integer division) against rounding step by step, on every platform.
TEST(BarOf, ShortcutMatchesRoundingStepByStep) {
  const auto expectSame = [](std::int64_t count, std::int64_t total) {
    ExpectSameBar(BarOf(count, total), detail::BarOfByRounding(count, total), count, total);
  };
  ForEverySmallTally(2000, expectSame);
  std::mt19937_64 random(99U);
  for (int i = 0; i < 200000; ++i) {
    const std::int64_t total = RandomTotal(random);
    expectSame(RandomCount(random, total), total);
    // Whole-number quotients, where the rounding decides.
    const std::int64_t unit = total / 500;
    if (unit > 0) {
      const auto steps = static_cast<std::int64_t>(random() % 501U);
      expectSame(unit * steps, unit * 500);
    }
  }
  for (const std::int64_t total : {(1LL << 54) - 1, 1LL << 54, (1LL << 54) + 1}) {
    for (std::int64_t count = total / 3 - 2; count <= total / 3 + 2; ++count) {
      expectSame(count, total);
    }
    expectSame(total / 500 * 53, total / 500 * 100);
  }
}

}  // namespace
}  // namespace dice
