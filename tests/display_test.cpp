#include "display/display.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/generator.h"
#include "engine/tally.h"
#include "test_support/loaded_engine.h"
#include "test_support/reference_bar.h"

namespace dice {

// A bar as a failing test shows it.
void PrintTo(const BarPicture& bar, std::ostream* out) {
  *out << bar.width << " px, " << (bar.percent ? std::to_string(*bar.percent) + "%" : "no text")
       << ", count " << bar.count;
}

namespace {

TEST(StatusLine, JoinsItsSevenPieces) {
  struct Case {
    int face;
    std::int64_t total;
    std::int64_t faceCount;
    const char* text;
  };
  const Case cases[] = {
      {3, 17, 4, "Dice:3 Total:17: Times:4"},
      {0, 0, 0, "Dice:0 Total:0: Times:0"},
      {6, 3000000000LL, 2147483648LL, "Dice:6 Total:3000000000: Times:2147483648"},
      {-2147483647 - 1, INT64_MIN, INT64_MAX,
       "Dice:-2147483648 Total:-9223372036854775808: Times:9223372036854775807"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StatusLine(c.face, c.total, c.faceCount), c.text);
  }
}

TEST(PercentText, IsTheWholePercentAndThePercentSign) {
  for (int percent = 0; percent <= 100; ++percent) {
    EXPECT_EQ(PercentText(percent), std::to_string(percent) + "%");
  }
}

// The bar of a face after a roll, with the shares where 64-bit rounding lands just below a whole
// number and truncation takes the bar or its percent one lower.
TEST(BarPictureOf, TakesWidthAndPercentFromTheShare) {
  struct Case {
    std::int64_t count;
    std::int64_t total;
    BarPicture bar;
  };
  const Case cases[] = {
      {1, 1, {500, 100, 1}},    {0, 1, {0, 0, 0}},        {1, 3, {166, 33, 1}},
      {2, 3, {333, 66, 2}},     {1, 6, {83, 16, 1}},      {53, 100, {265, 52, 53}},
      {59, 100, {295, 58, 59}}, {29, 100, {145, 29, 29}}, {29, 50, {290, 58, 29}},
      {1, 125, {3, 0, 1}},      {64, 125, {255, 51, 64}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BarPictureOf(c.count, c.total), c.bar) << c.count << " of " << c.total;
  }
}

struct DisplayedTally {
  // Its 125th roll brings face 2 to 16: 500 x 16 / 125 is 64 exactly, but a share rounded to 64
  // bits makes it 63.99..., 63 pixels, where a bar computed the quick way would be wrong.
  static constexpr std::uint32_t kSeed = 1U;
  DisplayedTally() { tally.StartTally(); }
  const Picture& picture() const { return display.Shown(); }
  MersenneTwister generator;
  TallyDisplay display;
  Tally tally{generator, display, [] { return kSeed; }};
};

TEST(TallyDisplay, StartShowsTheResetLineAndEmptyBarsWithoutTexts) {
  DisplayedTally d;
  EXPECT_EQ(StatusLineOf(d.picture()).view(), "Dice:0 Total:0: Times:0");
  for (int face = 1; face <= kFaces; ++face) {
    EXPECT_EQ(d.picture().Bar(face), (BarPicture{0, std::nullopt, 0})) << "face " << face;
  }
}

TEST(TallyDisplay, FirstRollFillsTheRolledFacesBarOnly) {
  DisplayedTally d;
  d.tally.RollDie();
  const int face = d.picture().rolledFace;
  ASSERT_GE(face, 1);
  ASSERT_LE(face, kFaces);
  EXPECT_EQ(StatusLineOf(d.picture()).view(), "Dice:" + std::to_string(face) + " Total:1: Times:1");
  for (int f = 1; f <= kFaces; ++f) {
    const bool rolled = f == face;
    EXPECT_EQ(d.picture().Bar(f), (BarPicture{rolled ? 500 : 0, rolled ? 100 : 0, rolled ? 1 : 0}))
        << "face " << f;
  }
}

// After every roll the whole picture follows the faces rolled so far, which a standard-library
// MT19937 holding the same seeded state tells independently.
TEST(TallyDisplay, EveryRollRedrawsThePictureFromTheCounts) {
  DisplayedTally d;
  MersenneTwister seeded;
  seeded.SeedGenerator(DisplayedTally::kSeed);
  std::mt19937 oracle;
  ASSERT_TRUE(LoadState(seeded, oracle));
  std::vector<std::int64_t> counts(kFaces + 1, 0);
  for (int roll = 1; roll <= 600; ++roll) {
    d.tally.RollDie();
    const int face = static_cast<int>(oracle() % 6U) + 1;
    ++counts[static_cast<std::size_t>(face)];
    const Picture& picture = d.picture();
    // The status line counts the face just rolled, even when another face is ahead.
    ASSERT_EQ(StatusLineOf(picture).view(),
              "Dice:" + std::to_string(face) + " Total:" + std::to_string(roll) +
                  ": Times:" + std::to_string(counts[static_cast<std::size_t>(face)]));
    for (int f = 1; f <= kFaces; ++f) {
      const std::int64_t count = counts[static_cast<std::size_t>(f)];
      const reference::ReferenceBar bar = reference::BarByHand(count, roll);
      ASSERT_EQ(picture.Bar(f), (BarPicture{bar.width, bar.percent, count}))
          << "roll " << roll << ", face " << f;
    }
  }
}

TEST(TallyDisplay, ResetEmptiesTheBarsAndKeepsTheirTexts) {
  DisplayedTally d;
  for (int roll = 0; roll < 10; ++roll) {
    d.tally.RollDie();
  }
  const Picture rolled = d.picture();
  d.tally.ResetTally();
  EXPECT_EQ(StatusLineOf(d.picture()).view(), "Dice:0 Total:0: Times:0");
  for (int face = 1; face <= kFaces; ++face) {
    EXPECT_EQ(d.picture().Bar(face), (BarPicture{0, rolled.Bar(face).percent, 0}))
        << "face " << face;
  }
}

}  // namespace
}  // namespace dice
