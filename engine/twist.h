#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The two block operations of MT19937: the twist that turns one 624-word state into the next,
// and the tempering that turns state words into output words. Each comes in plain C++, the
// reference; in SSE2, which every x86-64 CPU has; and on x86-64 in AVX2, for the CPUs that have
// it. The generator uses the fastest the CPU runs. All give the same words.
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
void TwistSse2(StateBlock state);
void TemperSse2(ConstStateBlock state, StateBlock words);
#endif

#ifdef __x86_64__
// Only for a CPU that has AVX2 (CpuHasAvx2()).
void TwistAvx2(StateBlock state);
void TemperAvx2(ConstStateBlock state, StateBlock words);
#endif

bool CpuHasAvx2();

// One way of twisting and tempering a block.
struct BlockOperations {
  std::string_view name;  // "plain", "sse2" or "avx2"
  void (*twist)(StateBlock state);
  void (*temper)(ConstStateBlock state, StateBlock words);
};

// The operations of that name, or none where this build or this CPU lacks them.
const BlockOperations* BlockOperationsNamed(std::string_view name);

// The fastest operations this CPU runs, unless the environment variable
// DICETALLY_BLOCK_OPERATIONS names others ("plain", "sse2", "avx2"), which the tests use to
// run the generator on each in turn.
const BlockOperations& ChooseBlockOperations();

}  // namespace dice::detail
