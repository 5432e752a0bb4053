/*
 * Seeds the state and, once its words are used up, makes the next block.
 */
#include "engine/generator.h"

namespace dice {

namespace {

constexpr std::uint32_t NextSeedValue(std::uint32_t s) { return s * 69069U + 1U; }

constexpr std::uint32_t UpperHalf(std::uint32_t s) { return s & 0xFFFF0000U; }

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

void MersenneTwister::Refill() {
  if (MTIndex == kNeverSeeded) {
    SeedGenerator(kDefaultSeed);
  }
  // The twist comes first: tempering reads the new state and fills tempered_, while MTState stays
  // untempered for the next twist.
  operations_->twist(MTState);
  operations_->temper(MTState, tempered_);
  MTIndex = 0;
}

}  // namespace dice
