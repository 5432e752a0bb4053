#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <sstream>
#include <type_traits>

#include "engine/generator.h"
#include "engine/twist.h"

namespace dice {

// A standard-library-style MT19937 engine (std::mt19937, boost::random::mt19937) holding
// `state` with `index` of its words handed out, read through the engine's own operator>>. Their
// twist and tempering then serve as an independent oracle for ours. Returns false if the engine
// did not take the state.
template <typename Engine>
bool LoadState(std::span<const std::uint32_t, kStateSize> state, std::size_t index,
               Engine& engine) {
  std::stringstream text;
  for (const auto word : state) {
    text << word << ' ';
  }
#ifdef __GLIBCXX__
  if constexpr (std::is_same_v<Engine, std::mt19937>) {
    text << index;  // libstdc++ also reads the position within the state
  }
#endif
  text >> engine;
  return !text.fail();
}

// The same, holding the state `generator` has now.
template <typename Engine>
bool LoadState(const MersenneTwister& generator, Engine& engine) {
  return LoadState(std::span(generator.State()), generator.Index(), engine);
}

// The same, holding the state that seeding with `seed` gives, worked out here from the 69069
// sequence: each word takes its upper half from one value's upper half and its lower half from
// the next one's. Neither the seeding nor the twist and tempering of our generator enter it:
// the seeding is written again on purpose, so an oracle shares no code with what it checks.
template <typename Engine>
bool LoadSeededState(std::uint32_t seed, Engine& engine) {
  std::array<std::uint32_t, kStateSize> state{};
  std::uint32_t x = seed;
  for (std::uint32_t& word : state) {
    word = x & 0xFFFF0000U;
    x = x * 69069U + 1U;
    word |= (x & 0xFFFF0000U) >> 16;
    x = x * 69069U + 1U;
  }
  return LoadState(std::span(state), kStateSize, engine);
}

}  // namespace dice
