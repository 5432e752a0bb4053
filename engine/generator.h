#pragma once

#include <array>
#include <cstdint>

namespace dice {

// MT19937, the 32-bit Mersenne Twister of Matsumoto and Nishimura (period 2^19937 - 1).
//
// The twist and the tempering are the published ones, so the words match std::mt19937 for the
// same state. The seeding is the older 69069 scheme: every state word takes its two halves from
// the upper halves of two successive values of x -> 69069 x + 1. A generator that is drawn from
// before it is seeded seeds itself with 5489.
class MersenneTwister {
 public:
  static constexpr int kStateSize = 624;  // N
  static constexpr int kShiftSize = 397;  // M
  static constexpr std::uint32_t kUpperMask = 0x80000000U;
  static constexpr std::uint32_t kLowerMask = 0x7FFFFFFFU;
  static constexpr std::uint32_t kTwistXor = 0x9908B0DFU;
  static constexpr std::uint32_t kDefaultSeed = 5489U;

  // MTIndex of a state whose words are all handed out: the next draw twists first.
  static constexpr int kUsedUp = kStateSize;
  // MTIndex of a generator that was never seeded.
  static constexpr int kNeverSeeded = kStateSize + 1;

  static_assert(0 < kShiftSize && kShiftSize < kStateSize);

  // Fills the state from `seed`; the next draw twists. The same seed always gives the same words.
  void SeedGenerator(std::uint32_t seed);

  // The next word of the sequence. Cost is one read and the tempering, plus a twist of the whole
  // state on every 624th draw.
  std::uint32_t NextRandom();

  const std::array<std::uint32_t, kStateSize>& State() const { return MTState; }
  int Index() const { return MTIndex; }

 private:
  void Twist();

  std::array<std::uint32_t, kStateSize> MTState{};
  int MTIndex = kNeverSeeded;
};

}  // namespace dice
