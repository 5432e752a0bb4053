#include "display/share.h"

#include <bit>
#include <cassert>

#include "display/wide_division.h"

namespace dice {

namespace {

constexpr std::uint64_t kTopBit = 1ULL << 63U;

// std::bit_width as an int (the standard library returns the argument's type before C++23).
int BitWidth(std::uint64_t x) { return static_cast<int>(std::bit_width(x)); }

// A positive number significand / 2^scale with a 64-bit significand whose top bit is set.
struct Extended {
  std::uint64_t significand;
  int scale;
};

// Rounds `kept` to nearest, ties to even, given the bits dropped below it as a fraction
// `dropped` / `unit` (dropped < unit). Returns false when the rounding carried out of 64 bits.
bool RoundToNearestEven(std::uint64_t& kept, std::uint64_t dropped, std::uint64_t unit) {
  const std::uint64_t rest = unit - dropped;
  if (dropped > rest || (dropped == rest && (kept & 1U) != 0)) {
    ++kept;
  }
  return kept != 0;
}

// count / total rounded to 64 significant bits, for 0 < count <= total < 2^63.
Extended Share(std::uint64_t count, std::uint64_t total) {
  // Scale count by 2^scale so that the quotient lies in [2^63, 2^64).
  const int gap = BitWidth(total) - BitWidth(count);
  const int scale = 63 + gap + ((count << gap) < total ? 1 : 0);
  const Wide dividend =
      scale >= 64 ? Wide{count << (scale - 64), 0} : Wide{count >> (64 - scale), count << scale};
  auto [quotient, remainder] = DivideWide(dividend, total);
  // Rounding to nearest meets no tie here: a tie would make count / total an odd number of
  // 65 significant bits over a power of two, and a fraction of 63-bit integers has at most 63.
  assert(2 * remainder != total);
  if (remainder > total - remainder) {
    ++quotient;
  }
  // Nor does it carry out of 64 bits: count 2^scale and total 2^64 are both multiples of 2^63
  // and differ, so the exact quotient lies at least 2^63 / total > 1 below 2^64.
  assert(quotient != 0);
  return {quotient, scale};
}

// share × factor rounded to 64 significant bits, then truncated toward zero.
int ScaledAndTruncated(Extended share, std::uint32_t factor) {
  const std::uint64_t lowPart = (share.significand & 0xFFFFFFFFU) * factor;
  const std::uint64_t highPart = (share.significand >> 32U) * factor;
  const std::uint64_t low = lowPart + (highPart << 32U);
  const Wide product{(highPart >> 32U) + (low < lowPart ? 1U : 0U), low};

  // Keep the top 64 bits of the product, rounding away the `excess` (at most 32) bits below them.
  int excess = BitWidth(product.high);
  std::uint64_t kept = product.low;
  if (excess > 0) {
    const std::uint64_t unit = 1ULL << excess;
    kept = (product.high << (64 - excess)) | (product.low >> excess);
    if (!RoundToNearestEven(kept, product.low & (unit - 1U), unit)) {
      kept = kTopBit;
      ++excess;
    }
  }
  const int shift = share.scale - excess;
  return shift >= 64 ? 0 : static_cast<int>(kept >> shift);
}

}  // namespace

namespace detail {

Bar BarOfByRounding(std::int64_t count, std::int64_t total) {
  assert(0 <= count && count <= total);
  if (count <= 0) {
    return {0, 0};
  }
  const Extended share =
      Share(static_cast<std::uint64_t>(count), static_cast<std::uint64_t>(total));
  return {ScaledAndTruncated(share, kFullBarWidth), ScaledAndTruncated(share, 100)};
}

}  // namespace detail

// The two roundings move share × 500 by less than 500 × 2^-63 < 2^-54 from the exact quotient
// X = 500 count / total. Unless X is a whole number, it lies at least 1 / total away from any,
// so for totals up to 2^54 truncation gives floor(X) whatever the rounding did: one integer
// division. The percent is then floor(X / 5), since 100 count / total = X / 5 and X, not being
// whole, makes that no whole number either. Only where X is whole can the rounding land just
// below it (53 of 100 shows 52 %), and there the rounding itself decides.
Bar BarOf(std::int64_t count, std::int64_t total) {
  assert(0 <= count && count <= total);
  constexpr std::int64_t kLargestQuickTotal = 1LL << 54;  // 500 count fits in 63 bits
  if (count > 0 && total <= kLargestQuickTotal) {
    const auto scaled = static_cast<std::uint64_t>(count) * kFullBarWidth;
    const auto divisor = static_cast<std::uint64_t>(total);
    const auto width = static_cast<int>(scaled / divisor);
    if (scaled % divisor != 0) {
      return {width, width / 5};
    }
  }
  return detail::BarOfByRounding(count, total);
}

}  // namespace dice
