#include "display/wide_division.h"

#include <bit>
#include <cassert>

namespace dice {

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

}  // namespace dice
