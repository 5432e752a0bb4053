#pragma once

#include <cstdint>

// Division of a 128-bit number by a 64-bit one, for exact arithmetic beyond 64 bits.
namespace dice {

// An unsigned 128-bit number as two 64-bit halves.
struct Wide {
  std::uint64_t high;
  std::uint64_t low;
};

struct Division {
  std::uint64_t quotient;
  std::uint64_t remainder;
};

// `dividend` / `divisor` for dividend.high < divisor, so that the quotient fits in 64 bits: the
// compiler's 128-bit integers where it has them, otherwise DivideWidePortable.
Division DivideWide(Wide dividend, std::uint64_t divisor);
// The same in standard C++: Knuth's long division in 32-bit digits.
Division DivideWidePortable(Wide dividend, std::uint64_t divisor);

}  // namespace dice
