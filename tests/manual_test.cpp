#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "window/display.h"

// The manual page's worked examples, against the window's own arithmetic: what the page says a
// bar of so many rolls shows, and how it writes the status line, is what the display makes.
namespace dice {
namespace {

// The manual page's source, its lines joined by spaces, as a reader reads the sentences.
std::string ManualText() {
  std::ifstream file(DICETALLY_MANUAL);
  EXPECT_TRUE(file.is_open()) << DICETALLY_MANUAL;
  std::string text;
  std::string line;
  while (std::getline(file, line)) {
    text += line + ' ';
  }
  return text;
}

// Every match of `pattern` in the manual, each as its groups.
std::vector<std::vector<std::string>> Examples(const std::string& pattern) {
  const std::string text = ManualText();
  const std::regex expression(pattern);
  std::vector<std::vector<std::string>> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), expression);
       it != std::sregex_iterator(); ++it) {
    std::vector<std::string> groups;
    for (std::size_t i = 1; i < it->size(); ++i) {
      groups.push_back((*it)[i].str());
    }
    found.push_back(groups);
  }
  return found;
}

std::int64_t Number(const std::string& digits) { return std::stoll(digits); }

// The picture after `total` rolls of which `count` were face 1.
Picture PictureOf(std::int64_t count, std::int64_t total) {
  Picture picture;
  picture.total = total;
  picture.Bar(1) = BarPictureOf(count, total);
  return picture;
}

TEST(Manual, BarWidthsAreTheWindows) {
  const auto examples = Examples(R"(came up in (\d+) of (\d+) rolls has a bar of (\d+) pixels)");
  ASSERT_FALSE(examples.empty()) << "the manual gives no bar width";
  for (const auto& example : examples) {
    const BarPicture bar = BarPictureOf(Number(example[0]), Number(example[1]));
    EXPECT_EQ(bar.width, Number(example[2])) << example[0] << " of " << example[1];
  }
}

TEST(Manual, BarTextsAreTheWindows) {
  const auto examples = Examples(R"(\\\(lq(\d+%)\\\(rq for (\d+) of (\d+) rolls)");
  ASSERT_FALSE(examples.empty()) << "the manual gives no bar text";
  for (const auto& example : examples) {
    const BarPicture bar = BarPictureOf(Number(example[1]), Number(example[2]));
    ASSERT_TRUE(bar.percent.has_value());
    EXPECT_EQ(PercentText(*bar.percent), example[0]) << example[1] << " of " << example[2];
  }
}

TEST(Manual, BarDescriptionsAreTheWindows) {
  const auto examples = Examples(R"(\\\(lq(\d+%, (\d+) of (\d+) rolls)\\\(rq)");
  ASSERT_FALSE(examples.empty()) << "the manual gives no bar description";
  for (const auto& example : examples) {
    const Picture picture = PictureOf(Number(example[1]), Number(example[2]));
    EXPECT_EQ(BarDescription(picture, 1).view(), example[0]);
  }
}

// Whatever stands between the numbers and the words, a status line of the page is the window's
// for the same numbers; the page writes its spaces plain or unbreakable (\~).
TEST(Manual, StatusLinesAreTheWindows) {
  const auto examples =
      Examples(R"((Dice:(\d+)[^A-Za-z]{0,4}Total:(\d+)[^A-Za-z]{0,4}Times:(\d+)))");
  ASSERT_GE(examples.size(), 2U) << "the manual gives no status line after a roll and a reset";
  for (const auto& example : examples) {
    const std::string line = std::regex_replace(example[0], std::regex(R"(\\~)"), " ");
    EXPECT_EQ(
        StatusLine(static_cast<int>(Number(example[1])), Number(example[2]), Number(example[3])),
        line);
  }
}

}  // namespace
}  // namespace dice
