#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The two block operations of MT19937: the twist that turns one 624-word state into the next,
// and the tempering that turns state words into output words. Each comes in plain C++, the
// reference, and where the CPU has it in SSE2, which every x86-64 CPU has; the generator uses
// the fastest that is built in. All give the same words.
namespace dice::detail {

inline constexpr std::size_t kStateWords = 624;  // N
inline constexpr std::size_t kShift = 397;       // M

using StateBlock = std::span<std::uint32_t, kStateWords>;
using ConstStateBlock = std::span<const std::uint32_t, kStateWords>;

// Rewrites `state` in place, in ascending order, as the published algorithm does.
void TwistPlain(StateBlock state);
// Tempers every word of `state` into `words`.
void TemperPlain(ConstStateBlock state, StateBlock words);

#ifdef __SSE2__
inline constexpr bool kHaveSse2 = true;
void TwistSse2(StateBlock state);
void TemperSse2(ConstStateBlock state, StateBlock words);
#else
inline constexpr bool kHaveSse2 = false;
#endif

inline void Twist(StateBlock state) {
#ifdef __SSE2__
  TwistSse2(state);
#else
  TwistPlain(state);
#endif
}

inline void Temper(ConstStateBlock state, StateBlock words) {
#ifdef __SSE2__
  TemperSse2(state, words);
#else
  TemperPlain(state, words);
#endif
}

}  // namespace dice::detail
