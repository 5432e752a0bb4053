#include "engine/twist.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <string>

#include "test_support/block_operations.h"
#include "test_support/loaded_engine.h"

namespace dice::detail {
namespace {

using Block = std::array<std::uint32_t, kStateSize>;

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
  EXPECT_TRUE(LoadState(std::span(state), kStateSize, engine));
  Block words{};
  for (std::uint32_t& word : words) {
    word = static_cast<std::uint32_t>(engine());
  }
  return words;
}

class EveryBlockOperations : public testing::TestWithParam<const BlockOperations*> {};

// Each way of twisting and tempering against the plain loops and against std::mt19937, on states
// of every kind and over many twists.
TEST_P(EveryBlockOperations, MatchPlainAndStandard) {
  const BlockOperations& operations = *GetParam();
  if (!CpuRuns(operations)) {
    GTEST_SKIP() << operations.name << " is not run by this CPU";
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
      operations.twist(fast);
      ASSERT_EQ(fast, plain) << "seed " << seed << ", round " << round;
      Block plainWords{};
      Block fastWords{};
      TemperPlain(plain, plainWords);
      operations.temper(fast, fastWords);
      ASSERT_EQ(fastWords, plainWords) << "seed " << seed << ", round " << round;
      ASSERT_EQ(fastWords, standard) << "seed " << seed << ", round " << round;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Twist, EveryBlockOperations, testing::ValuesIn(BuiltBlockOperations()),
                         OperationsName);

TEST(BlockOperationsFor, TakesTheFastestTheCpuRuns) {
  for (const Choice& choice : kChoices) {
    EXPECT_EQ(BlockOperationsFor(choice.features).name, choice.operations) << choice.cpu;
  }
}

#if defined(__linux__) && (defined(__x86_64__) || defined(__i386__))

// The CPU's features as the kernel lists them in /proc/cpuinfo: an account of the CPU
// independent of the compiler's, for the tests alone.
std::optional<CpuFeatures> KernelCpuFeatures() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line)) {
    if (!line.starts_with("flags")) {
      continue;
    }
    std::istringstream words(line.substr(line.find(':') + 1));
    CpuFeatures features;
    std::string flag;
    while (words >> flag) {
      features.sse2 = features.sse2 || flag == "sse2";
      features.avx2 = features.avx2 || flag == "avx2";
    }
    return features;
  }
  return std::nullopt;
}

TEST(ReadCpuFeatures, AgreesWithTheKernel) {
  const std::optional<CpuFeatures> kernel = KernelCpuFeatures();
  if (!kernel) {
    GTEST_SKIP() << "no flags in /proc/cpuinfo";
  }
  const CpuFeatures read = ReadCpuFeatures();
  EXPECT_EQ(read.sse2, kernel->sse2);
  EXPECT_EQ(read.avx2, kernel->avx2);
}

// What a generator uses by default: the choice above for the CPU the kernel sees.
TEST(CpuBlockOperations, AreTheChoiceForThisCpu) {
  const std::optional<CpuFeatures> kernel = KernelCpuFeatures();
  if (!kernel) {
    GTEST_SKIP() << "no flags in /proc/cpuinfo";
  }
  const Choice& row = ChoiceFor(*kernel);
  EXPECT_EQ(CpuBlockOperations().name, row.operations) << row.cpu;
}

#endif

}  // namespace
}  // namespace dice::detail
