#pragma once

#include <cstdint>

namespace dice {

// A face is 1..6 throughout the program.
inline constexpr int kFaces = 6;

// The face (1..6) of a generator word: its remainder modulo 6, plus one. Words are not rejected,
// so faces 1 to 4 each own one more of the 2^32 words than faces 5 and 6.
constexpr int FaceOfWord(std::uint32_t word) { return static_cast<int>(word % kFaces) + 1; }

}  // namespace dice
