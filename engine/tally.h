#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/die.h"
#include "engine/display_operations.h"

namespace dice {

class MersenneTwister;

// The start-up seed, 0..999, drawn by a standard-library generator seeded with `timeOfDay`.
std::uint32_t DrawStartSeed(std::uint64_t timeOfDay);

// DrawStartSeed of the current time: the source the running program uses.
std::uint32_t TimeOfDayStartSeed();

using StartSeedSource = std::function<std::uint32_t()>;

// The running count of rolls of one die since the last reset. Counters are 64-bit, so they stay
// exact far beyond any number of clicks.
class Tally {
 public:
  Tally(MersenneTwister& generator, DisplayOperations& display,
        StartSeedSource startSeed = TimeOfDayStartSeed);

  // Seeds the generator with a start-up seed and resets the counts. Runs once, at start-up.
  void StartTally();
  // Rolls once, counts the face and shows the roll.
  void RollDie();
  // Zeroes the counts and shows the reset. The generator's sequence goes on undisturbed.
  void ResetTally();

  // Rolls of `face` (1..6) since the last reset.
  std::int64_t FaceCount(int face) const { return faceCount_[static_cast<std::size_t>(face - 1)]; }
  // Rolls since the last reset: the sum of the six face counts.
  std::int64_t RollTotal() const { return rollTotal_; }

 private:
  MersenneTwister& generator_;
  DisplayOperations& display_;
  StartSeedSource startSeed_;
  std::array<std::int64_t, kFaces> faceCount_{};
  std::int64_t rollTotal_ = 0;
};

}  // namespace dice
