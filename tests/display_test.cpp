#include "window/display.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/generator.h"
#include "engine/tally.h"

namespace dice {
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

// Every write, in order, as text: "status Dice:...", "width 3 166", "text 3 33%",
// "description 3 33%, 1 of 3 rolls".
class RecordingSurface final : public DisplaySurface {
 public:
  void SetStatusText(std::string_view text) override {
    writes.push_back("status " + std::string(text));
  }
  void SetBarWidth(int face, int width) override {
    writes.push_back("width " + std::to_string(face) + " " + std::to_string(width));
  }
  void SetBarText(int face, std::string_view text) override {
    writes.push_back("text " + std::to_string(face) + " " + std::string(text));
  }
  void SetBarDescription(int face, std::string_view text) override {
    writes.push_back("description " + std::to_string(face) + " " + std::string(text));
  }
  std::vector<std::string> writes;
};

struct DisplayedTally {
  DisplayedTally() { tally.StartTally(); }
  MersenneTwister generator;
  RecordingSurface surface;
  TallyDisplay display{surface};
  Tally tally{generator, display, [] { return 314U; }};
};

// After a reset: the status line names no face, every bar is emptied and described as having no
// rolls, no text is touched.
const std::vector<std::string> kResetWrites = {
    "status Dice:0 Total:0: Times:0", "width 1 0", "description 1 no rolls", "width 2 0",
    "description 2 no rolls",         "width 3 0", "description 3 no rolls", "width 4 0",
    "description 4 no rolls",         "width 5 0", "description 5 no rolls", "width 6 0",
    "description 6 no rolls"};

TEST(TallyDisplay, StartShowsTheResetLineAndEmptyBars) {
  DisplayedTally d;
  EXPECT_EQ(d.surface.writes, kResetWrites);
}

TEST(TallyDisplay, FirstRollFillsTheRolledFacesBarOnly) {
  DisplayedTally d;
  d.surface.writes.clear();
  d.tally.RollDie();
  int face = 0;
  for (int f = 1; f <= kFaces; ++f) {
    face = d.tally.FaceCount(f) == 1 ? f : face;
  }
  std::vector<std::string> expected = {"status Dice:" + std::to_string(face) + " Total:1: Times:1"};
  for (int f = 1; f <= kFaces; ++f) {
    const bool rolled = f == face;
    expected.push_back("width " + std::to_string(f) + (rolled ? " 500" : " 0"));
    expected.push_back("text " + std::to_string(f) + (rolled ? " 100%" : " 0%"));
    expected.push_back("description " + std::to_string(f) +
                       (rolled ? " 100%, 1 of 1 rolls" : " 0%, 0 of 1 rolls"));
  }
  EXPECT_EQ(d.surface.writes, expected);
}

TEST(TallyDisplay, EveryRollRewritesAllBarsFromTheCounts) {
  DisplayedTally d;
  for (int roll = 1; roll <= 600; ++roll) {
    d.surface.writes.clear();
    d.tally.RollDie();
    ASSERT_EQ(d.surface.writes.size(), 19U);
    for (int f = 1; f <= kFaces; ++f) {
      const std::int64_t count = d.tally.FaceCount(f);
      const Bar bar = BarOf(count, roll);
      const std::string percent = std::to_string(bar.percent) + "%";
      const auto at = static_cast<std::size_t>(3 * f - 2);
      EXPECT_EQ(d.surface.writes[at],
                "width " + std::to_string(f) + " " + std::to_string(bar.width));
      EXPECT_EQ(d.surface.writes[at + 1], "text " + std::to_string(f) + " " + percent);
      EXPECT_EQ(d.surface.writes[at + 2], "description " + std::to_string(f) + " " + percent +
                                              ", " + std::to_string(count) + " of " +
                                              std::to_string(roll) + " rolls");
    }
  }
}

// The status line counts the face just rolled, even when another face is ahead.
TEST(TallyDisplay, StatusLineCountsTheRolledFace) {
  DisplayedTally d;
  MersenneTwister oracle;
  oracle.SeedGenerator(314U);
  std::vector<std::int64_t> counts(kFaces + 1, 0);
  for (int roll = 1; roll <= 200; ++roll) {
    d.surface.writes.clear();
    d.tally.RollDie();
    const int face = static_cast<int>(oracle.NextRandom() % 6U) + 1;
    const std::int64_t count = ++counts[static_cast<std::size_t>(face)];
    EXPECT_EQ(d.surface.writes.front(), "status Dice:" + std::to_string(face) +
                                            " Total:" + std::to_string(roll) +
                                            ": Times:" + std::to_string(count));
  }
}

TEST(TallyDisplay, ResetZeroesTheWidthsAndLeavesTheTexts) {
  DisplayedTally d;
  for (int roll = 0; roll < 10; ++roll) {
    d.tally.RollDie();
  }
  d.surface.writes.clear();
  d.tally.ResetTally();
  EXPECT_EQ(d.surface.writes, kResetWrites);
}

}  // namespace
}  // namespace dice
