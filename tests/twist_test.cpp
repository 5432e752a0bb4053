#include "engine/twist.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

namespace dice::detail {
namespace {

using Block = std::array<std::uint32_t, kStateWords>;

Block RandomBlock(std::uint32_t seed) {
  std::mt19937 random(seed);
  Block block{};
  for (std::uint32_t& word : block) {
    word = static_cast<std::uint32_t>(random());
  }
  return block;
}

// The fast block operations against the plain ones on states of every kind, over many twists.
TEST(Twist, Sse2MatchesPlain) {
  if (!kHaveSse2) {
    GTEST_SKIP() << "built without SSE2";
  }
#ifdef __SSE2__
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    Block plain = RandomBlock(seed);
    if (seed == 0) {
      plain.fill(0xFFFFFFFFU);
    }
    if (seed == 1) {
      plain.fill(0U);
    }
    Block fast = plain;
    for (int round = 0; round < 5; ++round) {
      TwistPlain(plain);
      TwistSse2(fast);
      ASSERT_EQ(fast, plain) << "seed " << seed << ", round " << round;
      Block plainWords{};
      Block fastWords{};
      TemperPlain(plain, plainWords);
      TemperSse2(fast, fastWords);
      ASSERT_EQ(fastWords, plainWords) << "seed " << seed << ", round " << round;
    }
  }
#endif
}

}  // namespace
}  // namespace dice::detail
