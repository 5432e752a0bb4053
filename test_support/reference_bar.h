#pragma once

#include <cstdint>

// A bar's width and percent worked out by hand, one bit at a time: the oracle the tests hold the
// window's bars to. It follows x87 extended precision, the arithmetic the bars are defined by
// (count / total rounded to 64 significant bits, to nearest with ties to even; that times 500 or
// 100 rounded the same way; then truncated), but shares no code with the program's and does not
// depend on what `long double` is here: the arithmetic is written a second time on purpose.
namespace dice::reference {

struct ReferenceBar {
  int width;    // pixels, 0..500
  int percent;  // whole percent, 0..100
};

namespace by_hand {

// A number of up to 128 bits: only what the long multiplication needs.
struct Long {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

// count / total, for 0 < count <= total < 2^63, as significand / 2^exponent with the
// significand's top bit set: 64 quotient bits of long division, then rounded.
struct Share {
  std::uint64_t significand = 0;
  int exponent = 63;
};

inline Share ShareOf(std::uint64_t count, std::uint64_t total) {
  Share share;
  // Start where the partial dividend first reaches the divisor, so the first bit is a 1.
  std::uint64_t rest = count;
  while (rest < total) {
    rest <<= 1U;  // stays below 2 total < 2^64
    ++share.exponent;
  }
  for (int bit = 0; bit < 64; ++bit) {
    share.significand <<= 1U;
    if (rest >= total) {
      rest -= total;
      share.significand |= 1U;
    }
    rest <<= 1U;  // the remainder was below total < 2^63
  }
  // `rest` is now twice what is left: more than total, total, or less means more than half a
  // unit of the last bit, exactly half (a tie, to the even neighbour), or less.
  if (rest > total || (rest == total && (share.significand & 1U) != 0)) {
    if (++share.significand == 0) {
      share.significand = 1ULL << 63U;
      --share.exponent;
    }
  }
  return share;
}

// share × factor rounded to 64 significant bits, truncated toward zero.
inline int ScaledAndTruncated(Share share, unsigned factor) {
  Long product;  // the exact product, added up from the factor's bits
  for (unsigned bit = 0; bit < 32; ++bit) {
    if (((factor >> bit) & 1U) != 0) {
      const Long term{bit == 0 ? 0 : share.significand >> (64U - bit), share.significand << bit};
      const std::uint64_t low = product.low + term.low;
      product = {product.high + term.high + (low < product.low ? 1U : 0U), low};
    }
  }
  // Drop bits one at a time until 64 are left, keeping the highest dropped one and whether any
  // below it was set.
  int dropped = 0;
  bool half = false;
  bool beyondHalf = false;
  while (product.high != 0) {
    beyondHalf = beyondHalf || half;
    half = (product.low & 1U) != 0;
    product = {product.high >> 1U, (product.low >> 1U) | (product.high << 63U)};
    ++dropped;
  }
  std::uint64_t kept = product.low;
  if (half && (beyondHalf || (kept & 1U) != 0)) {
    if (++kept == 0) {
      kept = 1ULL << 63U;
      ++dropped;
    }
  }
  // The value is kept × 2^dropped / 2^exponent.
  const int shift = share.exponent - dropped;
  return shift >= 64 ? 0 : static_cast<int>(kept >> static_cast<unsigned>(shift));
}

}  // namespace by_hand

// The bar of `count` rolls out of `total`, 0 <= count <= total; no rolls is an empty bar.
inline ReferenceBar BarByHand(std::int64_t count, std::int64_t total) {
  if (count <= 0) {
    return {0, 0};
  }
  const by_hand::Share share =
      by_hand::ShareOf(static_cast<std::uint64_t>(count), static_cast<std::uint64_t>(total));
  return {by_hand::ScaledAndTruncated(share, 500), by_hand::ScaledAndTruncated(share, 100)};
}

}  // namespace dice::reference
