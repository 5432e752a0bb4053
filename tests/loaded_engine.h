#pragma once

#include <random>
#include <sstream>
#include <type_traits>

#include "engine/generator.h"

namespace dice {

// A standard-library-style MT19937 engine (std::mt19937, boost::random::mt19937) holding the
// state `generator` has now, read through the engine's own operator>>. Their twist and
// tempering then serve as an independent oracle for ours. Returns false if the engine did not
// take the state.
template <typename Engine>
bool LoadState(const MersenneTwister& generator, Engine& engine) {
  std::stringstream text;
  for (const auto word : generator.State()) {
    text << word << ' ';
  }
#ifdef __GLIBCXX__
  if constexpr (std::is_same_v<Engine, std::mt19937>) {
    text << generator.Index();  // libstdc++ also reads the position within the state
  }
#endif
  text >> engine;
  return !text.fail();
}

}  // namespace dice
