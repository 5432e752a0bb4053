#include "engine/twist.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace dice::detail {

namespace {

constexpr std::uint32_t kUpperMask = 0x80000000U;
constexpr std::uint32_t kLowerMask = 0x7FFFFFFFU;
constexpr std::uint32_t kTwistXor = 0x9908B0DFU;
constexpr std::size_t kDistance = kStateWords - kShift;  // 227

// One word of the twist: the top bit of `word` joined to the low 31 bits of `next`, shifted and
// conditionally XORed, folded into `far`, the word kShift places on (modulo the state size).
constexpr std::uint32_t Twisted(std::uint32_t word, std::uint32_t next, std::uint32_t far) {
  const std::uint32_t y = (word & kUpperMask) | (next & kLowerMask);
  // 0 - (y & 1) is all ones for an odd y: the published table {0, kTwistXor} without a branch.
  return far ^ (y >> 1U) ^ ((0U - (y & 1U)) & kTwistXor);
}

constexpr std::uint32_t Tempered(std::uint32_t y) {
  y ^= y >> 11U;
  y ^= (y << 7U) & 0x9D2C5680U;
  y ^= (y << 15U) & 0xEFC60000U;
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
  for (std::size_t i = kDistance; i < kStateWords - 1; ++i) {
    x[i] = Twisted(x[i], x[i + 1], x[i - kDistance]);
  }
  x[kStateWords - 1] = Twisted(x[kStateWords - 1], x[0], x[kShift - 1]);
}

void TemperPlain(ConstStateBlock state, StateBlock words) {
  for (std::size_t i = 0; i < kStateWords; ++i) {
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
  static_assert((kStateWords - 1 - kDistance) % 4 == 0, "the second loop is whole groups");
  for (; i < kStateWords - 1; i += 4) {
    Store(x + i, TwistedFour(Load(x + i), Load(x + i + 1), Load(x + i - kDistance)));
  }
  x[kStateWords - 1] = Twisted(x[kStateWords - 1], x[0], x[kShift - 1]);
}

void TemperSse2(ConstStateBlock state, StateBlock words) {
  static_assert(kStateWords % 4 == 0);
  for (std::size_t i = 0; i < kStateWords; i += 4) {
    __m128i y = Load(state.data() + i);
    y = _mm_xor_si128(y, _mm_srli_epi32(y, 11));
    y = _mm_xor_si128(y, _mm_and_si128(_mm_slli_epi32(y, 7), Splat(0x9D2C5680U)));
    y = _mm_xor_si128(y, _mm_and_si128(_mm_slli_epi32(y, 15), Splat(0xEFC60000U)));
    y = _mm_xor_si128(y, _mm_srli_epi32(y, 18));
    Store(words.data() + i, y);
  }
}

#endif

}  // namespace dice::detail
