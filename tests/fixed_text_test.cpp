/*
 * Checks a text of fixed capacity: replacing, appending, copying, and writing 64-bit integers.
 */
#include "display/fixed_text.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace dice {
namespace {

TEST(FixedText, AssignReplacesAndAppendsFillToTheCapacity) {
  FixedText<4> text;
  text << "xyz";
  EXPECT_EQ(text.Assign("ab").view(), "ab");
  EXPECT_EQ((text << "cd").view(), "abcd");  // every character of the capacity
  FixedText<4> copy = text;
  // Changing the copy must leave the source's characters alone.
  copy.Assign("1");
  EXPECT_EQ(text.view(), "abcd");
  EXPECT_EQ(copy.view(), "1");
  copy = text;
  EXPECT_EQ(copy.view(), "abcd");
}

TEST(FixedText, WritesNumbersInDecimal) {
  FixedText<20> text;
  text << std::int64_t{0};
  EXPECT_EQ(text.view(), "0");
  // The longest 64-bit value, a minus sign and 19 digits, fills the capacity of 20 exactly.
  EXPECT_EQ(text.Assign("").operator<<(INT64_MIN).view(), "-9223372036854775808");
}

}  // namespace
}  // namespace dice
