#include "window/share.h"

#include <bit>
#include <cassert>

namespace dice {
namespace detail {

Division DivideWidePortable(Wide dividend, std::uint64_t divisor) {
  assert(dividend.high < divisor);
  constexpr std::uint64_t kDigit = 1ULL << 32U;
  constexpr std::uint64_t kDigitMask = kDigit - 1U;

  // Normalise so that the divisor's top bit is set; then each estimated digit is at most two
  // too large (Knuth, TAOCP vol. 2, 4.3.1, algorithm D; Warren, Hacker's Delight, divlu).
  const int shift = std::countl_zero(divisor);
  const std::uint64_t v = divisor << shift;
  const std::uint64_t v1 = v >> 32U;
  const std::uint64_t v0 = v & kDigitMask;
  const std::uint64_t u32 =
      shift == 0 ? dividend.high : (dividend.high << shift) | (dividend.low >> (64 - shift));
  const std::uint64_t u10 = dividend.low << shift;
  const std::uint64_t u1 = u10 >> 32U;
  const std::uint64_t u0 = u10 & kDigitMask;

  // One quotient digit of `upper` (two digits) and `next` (one digit) by v. The subtraction
  // after it wraps by design: the true difference is below v.
  const auto digit = [&](std::uint64_t upper, std::uint64_t next) {
    std::uint64_t q = upper / v1;
    std::uint64_t rest = upper - q * v1;
    while (q >= kDigit || q * v0 > ((rest << 32U) | next)) {
      --q;
      rest += v1;
      if (rest >= kDigit) {
        break;
      }
    }
    return q;
  };

  const std::uint64_t q1 = digit(u32, u1);
  const std::uint64_t u21 = (u32 << 32U) + u1 - q1 * v;
  const std::uint64_t q0 = digit(u21, u0);
  const std::uint64_t remainder = ((u21 << 32U) + u0 - q0 * v) >> shift;
  return {(q1 << 32U) | q0, remainder};
}

Division DivideWide(Wide dividend, std::uint64_t divisor) {
#ifdef __SIZEOF_INT128__
  __extension__ using U128 = unsigned __int128;
  const U128 n = (static_cast<U128>(dividend.high) << 64U) | dividend.low;
  return {static_cast<std::uint64_t>(n / divisor), static_cast<std::uint64_t>(n % divisor)};
#else
  return DivideWidePortable(dividend, divisor);
#endif
}

}  // namespace detail

namespace {

using detail::Wide;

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

// count / total rounded to 64 significant bits, for 0 < count <= total.
Extended Share(std::uint64_t count, std::uint64_t total) {
  // Scale count by 2^scale so that the quotient lies in [2^63, 2^64).
  const int gap = BitWidth(total) - BitWidth(count);
  int scale = 63 + gap + ((count << gap) < total ? 1 : 0);
  const Wide dividend =
      scale >= 64 ? Wide{count << (scale - 64), 0} : Wide{count >> (64 - scale), count << scale};
  auto [quotient, remainder] = detail::DivideWide(dividend, total);
  if (!RoundToNearestEven(quotient, remainder, total)) {
    quotient = kTopBit;
    --scale;
  }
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
