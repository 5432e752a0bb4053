#include "engine/generator.h"

namespace dice {

namespace {

constexpr std::uint32_t kSeedMultiplier = 69069U;

constexpr std::uint32_t NextSeedValue(std::uint32_t s) { return s * kSeedMultiplier + 1U; }

constexpr std::uint32_t UpperHalf(std::uint32_t s) { return s & 0xFFFF0000U; }

// One step of the twist: the top bit of `upper` joined to the low 31 bits of `lower`, shifted
// and conditionally XORed, then folded into `shifted`, the word kShiftSize places on.
constexpr std::uint32_t Twisted(std::uint32_t upper, std::uint32_t lower, std::uint32_t shifted) {
  const std::uint32_t y =
      (upper & MersenneTwister::kUpperMask) | (lower & MersenneTwister::kLowerMask);
  // 0 - (y & 1) is all ones for an odd y: the published table {0, kTwistXor} without a branch.
  return shifted ^ (y >> 1U) ^ ((0U - (y & 1U)) & MersenneTwister::kTwistXor);
}

constexpr std::uint32_t Tempered(std::uint32_t y) {
  y ^= y >> 11U;
  y ^= (y << 7U) & 0x9D2C5680U;
  y ^= (y << 15U) & 0xEFC60000U;
  y ^= y >> 18U;
  return y;
}

}  // namespace

void MersenneTwister::SeedGenerator(std::uint32_t seed) {
  std::uint32_t s = seed;
  for (std::uint32_t& word : MTState) {
    word = UpperHalf(s);
    s = NextSeedValue(s);
    word |= UpperHalf(s) >> 16U;
    s = NextSeedValue(s);
  }
  MTIndex = kUsedUp;
}

std::uint32_t MersenneTwister::NextRandom() {
  if (MTIndex >= kUsedUp) {
    if (MTIndex == kNeverSeeded) {
      SeedGenerator(kDefaultSeed);
    }
    Twist();
  }
  return Tempered(MTState[static_cast<std::size_t>(MTIndex++)]);
}

// Rewrites the state in place in ascending order, so the second loop reads words that the first
// one already rewrote, as the published algorithm does.
void MersenneTwister::Twist() {
  constexpr int kDistance = kStateSize - kShiftSize;
  std::uint32_t* const x = MTState.data();
  for (int i = 0; i < kDistance; ++i) {
    x[i] = Twisted(x[i], x[i + 1], x[i + kShiftSize]);
  }
  for (int i = kDistance; i < kStateSize - 1; ++i) {
    x[i] = Twisted(x[i], x[i + 1], x[i - kDistance]);
  }
  x[kStateSize - 1] = Twisted(x[kStateSize - 1], x[0], x[kShiftSize - 1]);
  MTIndex = 0;
}

}  // namespace dice
