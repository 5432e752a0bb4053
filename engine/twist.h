#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The two block operations of MT19937: the twist that turns one 624-word state into the next,
// and the tempering that turns state words into output words. Each comes in plain C++, the
// reference; in SSE2, which every x86-64 CPU has; and on x86-64 in AVX2, for the CPUs that have
// it. A generator uses the fastest the CPU runs, chosen from the CPU's features alone, or the
// ones it is handed. All give the same words.
namespace dice {

// N: the words of MT19937's state, which a generator's index counts in.
inline constexpr std::size_t kStateSize = 624;

}  // namespace dice

namespace dice::detail {

inline constexpr std::size_t kShift = 397;  // M

using StateBlock = std::span<std::uint32_t, kStateSize>;
using ConstStateBlock = std::span<const std::uint32_t, kStateSize>;

// Rewrites `state` in place, in ascending order, as the published algorithm does.
void TwistPlain(StateBlock state);
// Tempers every word of `state` into `words`.
void TemperPlain(ConstStateBlock state, StateBlock words);

#ifdef __SSE2__
void TwistSse2(StateBlock state);
void TemperSse2(ConstStateBlock state, StateBlock words);
#endif

#ifdef __x86_64__
// Only for a CPU that has AVX2.
void TwistAvx2(StateBlock state);
void TemperAvx2(ConstStateBlock state, StateBlock words);
#endif

// What a CPU offers the block operations.
struct CpuFeatures {
  bool sse2 = false;
  bool avx2 = false;
};

// The features of the CPU this program runs on, asked of the CPU itself. None off x86.
CpuFeatures ReadCpuFeatures();

// One way of twisting and tempering a block.
struct BlockOperations {
  std::string_view name;  // "plain", "sse2" or "avx2"
  void (*twist)(StateBlock state);
  void (*temper)(ConstStateBlock state, StateBlock words);
};

// The ways this build holds: plain everywhere, SSE2 where it is compiled for SSE2, AVX2 on
// x86-64.
extern const BlockOperations kPlainOperations;
#ifdef __SSE2__
extern const BlockOperations kSse2Operations;
#endif
#ifdef __x86_64__
extern const BlockOperations kAvx2Operations;
#endif

// The fastest way this build holds that a CPU with `cpu` runs. Depends on nothing else.
const BlockOperations& BlockOperationsFor(CpuFeatures cpu);

// BlockOperationsFor(ReadCpuFeatures()), asked once per process: the CPU does not change under
// it. What a generator uses unless it is handed other operations.
const BlockOperations& CpuBlockOperations();

}  // namespace dice::detail
