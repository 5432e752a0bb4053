#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>

#include "test_support/loaded_engine.h"
#include "test_support/reference_bar.h"

namespace dice::reference {

// What the window holds after a start-up seed and a sequence of presses, worked out without the
// program's code: the words come from the standard library's std::mt19937 loaded with the state
// the 69069 seeding gives (loaded_engine.h), the faces and counts are counted here, and the bars
// are worked out by hand (reference_bar.h). Plain C++, for the window's suites and the browser
// tests' oracle alike.
class TallyModel {
 public:
  static constexpr int kFaces = 6;

  explicit TallyModel(std::uint32_t seed) : loaded_(LoadSeededState(seed, engine_)) {}

  // Whether std::mt19937 took the seeded state; nothing else here means anything if it did not.
  bool Loaded() const { return loaded_; }

  // A press of Button1 to Button5: "１回", "10回", "100回", "1000回", "RESET".
  void Click(int button) {
    constexpr std::array<int, 5> kRollsOfButton = {1, 10, 100, 1000, 0};  // 0: RESET
    const int rolls = kRollsOfButton[static_cast<std::size_t>(button - 1)];
    if (rolls == 0) {
      Reset();
    } else {
      Roll(rolls);
    }
  }

  void Roll(int rolls) {
    for (int i = 0; i < rolls; ++i) {
      const int face = static_cast<int>(engine_() % 6U) + 1;
      ++counts_[static_cast<std::size_t>(face - 1)];
      ++total_;
      rolled_ = face;
    }
  }

  // The counts go to zero and the status line names no face; the bars keep their last texts,
  // which a bar of width 0 does not show.
  void Reset() {
    if (total_ > 0) {
      for (int face = 1; face <= kFaces; ++face) {
        kept_[static_cast<std::size_t>(face - 1)] = Percent(face);
      }
    }
    counts_ = {};
    total_ = 0;
    rolled_ = 0;
  }

  std::int64_t Count(int face) const { return counts_[static_cast<std::size_t>(face - 1)]; }
  const std::array<std::int64_t, kFaces>& Counts() const { return counts_; }
  std::int64_t Total() const { return total_; }
  // The face of the last roll, or 0 at the start and after a reset.
  int Rolled() const { return rolled_; }
  // How often that face has come up: the status line's "Times".
  std::int64_t Times() const { return rolled_ == 0 ? 0 : Count(rolled_); }
  // What bar `face` must be of the counts now.
  int Width(int face) const { return BarByHand(Count(face), total_).width; }
  int Percent(int face) const { return BarByHand(Count(face), total_).percent; }
  // The percent bar `face` reads: that of the counts now, after a reset that of the counts
  // before it, and none before the first roll.
  std::optional<int> ShownPercent(int face) const {
    return total_ > 0 ? Percent(face) : kept_[static_cast<std::size_t>(face - 1)];
  }

 private:
  std::mt19937 engine_;
  bool loaded_;
  std::array<std::int64_t, kFaces> counts_{};
  std::int64_t total_ = 0;
  int rolled_ = 0;
  std::array<std::optional<int>, kFaces> kept_{};
};

}  // namespace dice::reference
