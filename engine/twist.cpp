#include "engine/twist.h"

#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace dice::detail {

namespace {

constexpr std::uint32_t kUpperMask = 0x80000000U;
constexpr std::uint32_t kLowerMask = 0x7FFFFFFFU;
constexpr std::uint32_t kTwistXor = 0x9908B0DFU;
// The tempering masks, b and c in the published algorithm.
constexpr std::uint32_t kTemperB = 0x9D2C5680U;
constexpr std::uint32_t kTemperC = 0xEFC60000U;
constexpr std::size_t kDistance = kStateSize - kShift;  // 227

// One word of the twist: the top bit of `word` joined to the low 31 bits of `next`, shifted and
// conditionally XORed, folded into `far`, the word kShift places on (modulo the state size).
constexpr std::uint32_t Twisted(std::uint32_t word, std::uint32_t next, std::uint32_t far) {
  const std::uint32_t y = (word & kUpperMask) | (next & kLowerMask);
  // 0 - (y & 1) is all ones for an odd y: the published table {0, kTwistXor} without a branch.
  return far ^ (y >> 1U) ^ ((0U - (y & 1U)) & kTwistXor);
}

constexpr std::uint32_t Tempered(std::uint32_t y) {
  y ^= y >> 11U;
  y ^= (y << 7U) & kTemperB;
  y ^= (y << 15U) & kTemperC;
  y ^= y >> 18U;
  return y;
}

}  // namespace

void TwistPlain(StateBlock state) {
  std::uint32_t* const x = state.data();
  for (std::size_t i = 0; i < kDistance; ++i) {
    x[i] = Twisted(x[i], x[i + 1], x[i + kShift]);
  }
  // From here on the far word is one this pass has already rewritten.
  for (std::size_t i = kDistance; i < kStateSize - 1; ++i) {
    x[i] = Twisted(x[i], x[i + 1], x[i - kDistance]);
  }
  x[kStateSize - 1] = Twisted(x[kStateSize - 1], x[0], x[kShift - 1]);
}

void TemperPlain(ConstStateBlock state, StateBlock words) {
  for (std::size_t i = 0; i < kStateSize; ++i) {
    words[i] = Tempered(state[i]);
  }
}

#ifdef __SSE2__

namespace {

__m128i Load(const std::uint32_t* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}
void Store(std::uint32_t* at, __m128i value) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(at), value);
}
__m128i Splat(std::uint32_t value) { return _mm_set1_epi32(static_cast<int>(value)); }

// Twisted() for four consecutive words at once.
__m128i TwistedFour(__m128i word, __m128i next, __m128i far) {
  const __m128i y =
      _mm_or_si128(_mm_and_si128(word, Splat(kUpperMask)), _mm_and_si128(next, Splat(kLowerMask)));
  const __m128i odd = _mm_sub_epi32(_mm_setzero_si128(), _mm_and_si128(y, Splat(1U)));
  return _mm_xor_si128(_mm_xor_si128(far, _mm_srli_epi32(y, 1)),
                       _mm_and_si128(odd, Splat(kTwistXor)));
}

}  // namespace

// The plain loops four words at a time. A group reads the next four words before it stores its
// own, and its far words lie at least 227 places away, so the order of the plain loops holds.
void TwistSse2(StateBlock state) {
  std::uint32_t* const x = state.data();
  constexpr std::size_t kFirstGroups = kDistance / 4 * 4;  // 224
  std::size_t i = 0;
  for (; i < kFirstGroups; i += 4) {
    Store(x + i, TwistedFour(Load(x + i), Load(x + i + 1), Load(x + i + kShift)));
  }
  for (; i < kDistance; ++i) {
    x[i] = Twisted(x[i], x[i + 1], x[i + kShift]);
  }
  static_assert((kStateSize - 1 - kDistance) % 4 == 0, "the second loop is whole groups");
  for (; i < kStateSize - 1; i += 4) {
    Store(x + i, TwistedFour(Load(x + i), Load(x + i + 1), Load(x + i - kDistance)));
  }
  x[kStateSize - 1] = Twisted(x[kStateSize - 1], x[0], x[kShift - 1]);
}

void TemperSse2(ConstStateBlock state, StateBlock words) {
  static_assert(kStateSize % 4 == 0);
  for (std::size_t i = 0; i < kStateSize; i += 4) {
    __m128i y = Load(state.data() + i);
    y = _mm_xor_si128(y, _mm_srli_epi32(y, 11));
    y = _mm_xor_si128(y, _mm_and_si128(_mm_slli_epi32(y, 7), Splat(kTemperB)));
    y = _mm_xor_si128(y, _mm_and_si128(_mm_slli_epi32(y, 15), Splat(kTemperC)));
    y = _mm_xor_si128(y, _mm_srli_epi32(y, 18));
    Store(words.data() + i, y);
  }
}

#endif

#ifdef __x86_64__

namespace {

[[gnu::target("avx2")]] __m256i Load8(const std::uint32_t* at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}
[[gnu::target("avx2")]] void Store8(std::uint32_t* at, __m256i value) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), value);
}
[[gnu::target("avx2")]] __m256i Splat8(std::uint32_t value) {
  return _mm256_set1_epi32(static_cast<int>(value));
}

// Twisted() for eight consecutive words at once.
[[gnu::target("avx2")]] __m256i TwistedEight(__m256i word, __m256i next, __m256i far) {
  const __m256i y = _mm256_or_si256(_mm256_and_si256(word, Splat8(kUpperMask)),
                                    _mm256_and_si256(next, Splat8(kLowerMask)));
  const __m256i odd = _mm256_sub_epi32(_mm256_setzero_si256(), _mm256_and_si256(y, Splat8(1U)));
  return _mm256_xor_si256(_mm256_xor_si256(far, _mm256_srli_epi32(y, 1)),
                          _mm256_and_si256(odd, Splat8(kTwistXor)));
}

}  // namespace

// The SSE2 twist eight words at a time, under the same reasoning.
[[gnu::target("avx2")]] void TwistAvx2(StateBlock state) {
  std::uint32_t* const x = state.data();
  constexpr std::size_t kFirstGroups = kDistance / 8 * 8;  // 224
  std::size_t i = 0;
  for (; i < kFirstGroups; i += 8) {
    Store8(x + i, TwistedEight(Load8(x + i), Load8(x + i + 1), Load8(x + i + kShift)));
  }
  for (; i < kDistance; ++i) {
    x[i] = Twisted(x[i], x[i + 1], x[i + kShift]);
  }
  constexpr std::size_t kSecondGroupsEnd = kDistance + (kStateSize - 1 - kDistance) / 8 * 8;
  for (; i < kSecondGroupsEnd; i += 8) {
    Store8(x + i, TwistedEight(Load8(x + i), Load8(x + i + 1), Load8(x + i - kDistance)));
  }
  for (; i < kStateSize - 1; ++i) {
    x[i] = Twisted(x[i], x[i + 1], x[i - kDistance]);
  }
  x[kStateSize - 1] = Twisted(x[kStateSize - 1], x[0], x[kShift - 1]);
}

[[gnu::target("avx2")]] void TemperAvx2(ConstStateBlock state, StateBlock words) {
  static_assert(kStateSize % 8 == 0);
  for (std::size_t i = 0; i < kStateSize; i += 8) {
    __m256i y = Load8(state.data() + i);
    y = _mm256_xor_si256(y, _mm256_srli_epi32(y, 11));
    y = _mm256_xor_si256(y, _mm256_and_si256(_mm256_slli_epi32(y, 7), Splat8(kTemperB)));
    y = _mm256_xor_si256(y, _mm256_and_si256(_mm256_slli_epi32(y, 15), Splat8(kTemperC)));
    y = _mm256_xor_si256(y, _mm256_srli_epi32(y, 18));
    Store8(words.data() + i, y);
  }
}

#endif

// Constant: set before any code runs, whatever the order of initialisation.
constexpr BlockOperations kPlainOperations{"plain", TwistPlain, TemperPlain};
#ifdef __SSE2__
constexpr BlockOperations kSse2Operations{"sse2", TwistSse2, TemperSse2};
#endif
#ifdef __x86_64__
constexpr BlockOperations kAvx2Operations{"avx2", TwistAvx2, TemperAvx2};
#endif

CpuFeatures ReadCpuFeatures() {
#if defined(__x86_64__) || defined(__i386__)
  // Safe to ask before the program's constructors have run, and cheap after.
  __builtin_cpu_init();
  return {.sse2 = __builtin_cpu_supports("sse2") != 0, .avx2 = __builtin_cpu_supports("avx2") != 0};
#else
  return {};
#endif
}

// `cpu` goes unused in a build that holds the plain loops alone.
const BlockOperations& BlockOperationsFor([[maybe_unused]] CpuFeatures cpu) {
#ifdef __x86_64__
  // The AVX2 code is compiled for AVX2 and whatever that implies, SSE2 among it.
  if (cpu.avx2 && cpu.sse2) {
    return kAvx2Operations;
  }
#endif
#ifdef __SSE2__
  if (cpu.sse2) {
    return kSse2Operations;
  }
#endif
  return kPlainOperations;
}

const BlockOperations& CpuBlockOperations() {
  static const BlockOperations& operations = BlockOperationsFor(ReadCpuFeatures());
  return operations;
}

}  // namespace dice::detail
