#include "engine/twist.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <span>
#include <string_view>

#include "test_support/loaded_engine.h"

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

// The next 624 words of std::mt19937 holding `state` with every word handed out: the twist and
// tempering of the standard library, as an independent oracle.
Block StandardWords(const Block& state) {
  std::mt19937 engine;
  EXPECT_TRUE(LoadState(std::span(state), static_cast<int>(kStateWords), engine));
  Block words{};
  for (std::uint32_t& word : words) {
    word = static_cast<std::uint32_t>(engine());
  }
  return words;
}

class EveryBlockOperations : public testing::TestWithParam<std::string_view> {};

// Each way of twisting and tempering against the plain loops and against std::mt19937, on states
// of every kind and over many twists.
TEST_P(EveryBlockOperations, MatchPlainAndStandard) {
  const BlockOperations* operations = BlockOperationsNamed(GetParam());
  if (operations == nullptr) {
    GTEST_SKIP() << GetParam() << " is not built in or not run by this CPU";
  }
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
      const Block standard = StandardWords(plain);
      TwistPlain(plain);
      operations->twist(fast);
      ASSERT_EQ(fast, plain) << "seed " << seed << ", round " << round;
      Block plainWords{};
      Block fastWords{};
      TemperPlain(plain, plainWords);
      operations->temper(fast, fastWords);
      ASSERT_EQ(fastWords, plainWords) << "seed " << seed << ", round " << round;
      ASSERT_EQ(fastWords, standard) << "seed " << seed << ", round " << round;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Twist, EveryBlockOperations, testing::Values("plain", "sse2", "avx2"),
                         [](const auto& row) { return std::string(row.param); });

// The generator runs the operations the environment names, and otherwise the fastest.
TEST(ChooseBlockOperations, FollowsTheEnvironmentOrTheCpu) {
  const char* forced = std::getenv("DICETALLY_BLOCK_OPERATIONS");  // NOLINT(concurrency-mt-unsafe)
  std::string_view expected = CpuHasAvx2() ? "avx2" : "sse2";
#ifndef __SSE2__
  expected = "plain";
#endif
  if (forced != nullptr && BlockOperationsNamed(forced) != nullptr) {
    expected = forced;
  }
  EXPECT_EQ(ChooseBlockOperations().name, expected);
}

}  // namespace
}  // namespace dice::detail
