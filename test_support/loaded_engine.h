#pragma once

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

}  // namespace dice
