/*
 * Checks the portable two-word division against DivideWide on 200000 random cases, the same in
 * each run.
 */
#include "display/wide_division.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace dice {
namespace {

TEST(DivideWide, PortableDivisionMatchesTheCompilers) {
  std::mt19937_64 random(7U);
  for (int i = 0; i < 200000; ++i) {
    const int bits = static_cast<int>(random() % 64U) + 1;
    // Bits of 1 to 64 shift by 63 to 0; shifting by 64 would be undefined.
    std::uint64_t divisor = random() >> (64 - bits);
    divisor = divisor == 0 ? 1 : divisor;
    // A high word below the divisor keeps the quotient within 64 bits; divisor 1 forces it to 0.
    const Wide dividend{random() % divisor, random()};
    const Division portable = DivideWidePortable(dividend, divisor);
    const Division native = DivideWide(dividend, divisor);
    ASSERT_EQ(portable.quotient, native.quotient)
        << dividend.high << ":" << dividend.low << " / " << divisor;
    ASSERT_EQ(portable.remainder, native.remainder)
        << dividend.high << ":" << dividend.low << " / " << divisor;
  }
}

}  // namespace
}  // namespace dice
