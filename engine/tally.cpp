/*
 * Turns generator words into per-face counts, passing the display the updated tally after each
 * roll or reset.
 */
#include "engine/tally.h"

#include <chrono>
#include <random>
#include <utility>

#include "engine/generator.h"

namespace dice {

std::uint32_t DrawStartSeed(std::uint64_t timeOfDay) {
  std::mt19937_64 clockSeeded(timeOfDay);
  // Both bounds are inclusive; the mapping is library-specific, so one time may give different
  // seeds elsewhere.
  return std::uniform_int_distribution<std::uint32_t>(0U, 999U)(clockSeeded);
}

std::uint32_t TimeOfDayStartSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return DrawStartSeed(static_cast<std::uint64_t>(now.count()));
}

// Keeps references only, so both objects must outlive the tally.
Tally::Tally(MersenneTwister& generator, DisplayOperations& display, StartSeedSource startSeed)
    : generator_(generator), display_(display), startSeed_(std::move(startSeed)) {}

void Tally::StartTally() {
  generator_.SeedGenerator(startSeed_());
  ResetTally();
}

void Tally::RollDie() {
  const int face = FaceOfWord(generator_.NextRandom());
  // Face 6 lands in slot 5.
  ++faceCount_[static_cast<std::size_t>(face - 1)];
  ++rollTotal_;
  display_.ShowRoll(*this, face);
}

void Tally::ResetTally() {
  faceCount_.fill(0);
  rollTotal_ = 0;
  display_.ShowReset(*this);
}

}  // namespace dice
