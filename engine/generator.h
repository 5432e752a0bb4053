#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/twist.h"

namespace dice {

// MT19937, the 32-bit Mersenne Twister of Matsumoto and Nishimura (period 2^19937 - 1).
//
// The twist and the tempering are the published ones, so the words match std::mt19937 for the
// same state. The seeding is the older 69069 scheme: every state word takes its two halves from
// the upper halves of two successive values of x -> 69069 x + 1. A generator that is drawn from
// before it is seeded seeds itself with 5489.
//
// The twist and the tempering of each block run through a set of block operations: by default
// the fastest that this CPU runs, or the set handed to the constructor. Every set gives the same
// words; a test hands in each in turn.
class MersenneTwister {
 public:
  static constexpr std::uint32_t kDefaultSeed = 5489U;

  // MTIndex of a state whose words are all handed out: the next draw twists first.
  static constexpr std::size_t kUsedUp = kStateSize;
  // MTIndex of a generator that was never seeded.
  static constexpr std::size_t kNeverSeeded = kStateSize + 1;

  MersenneTwister() = default;
  // Runs every block through `operations`, which outlive it (those of twist.h live as long as
  // the program).
  explicit MersenneTwister(const detail::BlockOperations& operations) : operations_(&operations) {}

  // Fills the state from `seed`; the next draw twists. The same seed always gives the same words.
  void SeedGenerator(std::uint32_t seed);

  // The next word of the sequence. Every 624th draw twists the whole state and tempers the new
  // block at once, so that the others only read a word: O(1) amortised over 624 draws.
  std::uint32_t NextRandom() {
    if (MTIndex >= kUsedUp) [[unlikely]] {
      Refill();
    }
    return tempered_[MTIndex++];
  }

  const std::array<std::uint32_t, kStateSize>& State() const { return MTState; }
  std::size_t Index() const { return MTIndex; }
  const detail::BlockOperations& Operations() const { return *operations_; }

 private:
  void Refill();

  std::array<std::uint32_t, kStateSize> MTState{};
  std::array<std::uint32_t, kStateSize> tempered_{};  // MTState tempered, word for word
  // Unsigned and full width: with a signed 32-bit index, widened on every draw, a draw took
  // three times as long.
  std::size_t MTIndex = kNeverSeeded;
  // Called through on every 624th draw alone; the others never read it.
  const detail::BlockOperations* operations_ = &detail::CpuBlockOperations();
};

}  // namespace dice
