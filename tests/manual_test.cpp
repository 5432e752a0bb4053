#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/display.h"
#include "window/translation.h"
#include "window/window_texts.h"

// The manual page's worked examples, against the window's own arithmetic and words: what the
// page says a bar of so many rolls shows, how it writes the status line, and how it quotes a bar's
// name in English and in Japanese, is what the window makes.
namespace dice {
namespace {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}

// The manual page's source as a reader reads its sentences: its lines joined by spaces, its
// quotation marks and unbreakable spaces written plain.
std::string ManualText() {
  std::ifstream file(DICETALLY_MANUAL);
  EXPECT_TRUE(file.is_open()) << DICETALLY_MANUAL;
  std::string text;
  std::string line;
  while (std::getline(file, line)) {
    text += line + ' ';
  }
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "\\(lq", "\""), "\\(rq", "\""), "\\~", " ");
}

// Every place where the manual says `pattern`, in which "#" stands for a whole number: the
// numbers of each, in order.
std::vector<std::vector<std::int64_t>> Examples(std::string_view pattern) {
  std::vector<std::string_view> pieces;  // the words around the numbers
  for (std::size_t hash = pattern.find('#'); hash != std::string_view::npos;
       hash = pattern.find('#')) {
    pieces.push_back(pattern.substr(0, hash));
    pattern.remove_prefix(hash + 1);
  }
  pieces.push_back(pattern);

  const std::string text = ManualText();
  std::vector<std::vector<std::int64_t>> found;
  for (std::size_t at = text.find(pieces[0]); at != std::string::npos;
       at = text.find(pieces[0], at + 1)) {
    std::size_t cursor = at + pieces[0].size();
    std::vector<std::int64_t> numbers;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      const std::size_t digits = text.find_first_not_of("0123456789", cursor);
      if (digits == cursor || text.compare(digits, pieces[i].size(), pieces[i]) != 0) {
        break;
      }
      numbers.push_back(std::stoll(text.substr(cursor, digits - cursor)));
      cursor = digits + pieces[i].size();
    }
    if (numbers.size() == pieces.size() - 1) {
      found.push_back(numbers);
    }
  }
  return found;
}

std::size_t Occurrences(std::string_view word) {
  const std::string text = ManualText();
  std::size_t count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    ++count;
  }
  return count;
}

// `pattern` as the manual writes it with `numbers`, in order, for its "#"s.
std::string Filled(std::string_view pattern, const std::vector<std::int64_t>& numbers) {
  std::string text;
  std::size_t next = 0;
  for (const char c : pattern) {
    text += c == '#' ? std::to_string(numbers.at(next++)) : std::string(1, c);
  }
  return text;
}

// The picture after `total` rolls of which `count` were `face`.
Picture PictureOf(int face, std::int64_t count, std::int64_t total) {
  Picture picture;
  picture.total = total;
  picture.Bar(face) = BarPictureOf(count, total);
  return picture;
}

TEST(Manual, BarWidthsAreTheWindows) {
  const auto examples = Examples("came up in # of # rolls has a bar of # pixels");
  ASSERT_FALSE(examples.empty()) << "the manual gives no bar width";
  for (const auto& example : examples) {
    EXPECT_EQ(BarPictureOf(example[0], example[1]).width, example[2])
        << example[0] << " of " << example[1];
  }
}

TEST(Manual, BarTextsAreTheWindows) {
  const auto examples = Examples("\"#%\" for # of # rolls");
  ASSERT_FALSE(examples.empty()) << "the manual gives no bar text";
  for (const auto& example : examples) {
    const BarPicture bar = BarPictureOf(example[1], example[2]);
    ASSERT_TRUE(bar.percent.has_value());
    EXPECT_EQ(PercentText(*bar.percent), std::to_string(example[0]) + "%")
        << example[1] << " of " << example[2];
  }
}

// A bar's name, as a screen reader hears it and its tooltip shows it, in each language the
// manual quotes it in: the manual's words in that language, and which of its numbers are the
// face, the face's count and the total (none: after a reset).
struct QuotedBarName {
  const char* language;
  const char* pattern;
  std::size_t face;
  std::optional<std::size_t> count;
  std::optional<std::size_t> total;
};

TEST(Manual, BarNamesAreTheWindows) {
  int argc = 1;
  char program[] = "manual_test";
  char* argv[] = {program, nullptr};
  QCoreApplication application(argc, argv);  // where the translations are installed
  const QuotedBarName quoted[] = {
      {"en_US", "\"Face #: #%, # of # rolls\"", 0, 2, 3},
      {"en_US", "\"Face #: no rolls\"", 0, std::nullopt, std::nullopt},
      {"ja_JP", "\"#の目：#%、#回中#回\"", 0, 3, 2},
  };
  for (const QuotedBarName& bar : quoted) {
    const auto examples = Examples(bar.pattern);
    ASSERT_FALSE(examples.empty()) << "the manual quotes no bar name as " << bar.pattern;
    const Translation translation{QLocale(QString::fromLatin1(bar.language))};
    const WindowTexts texts;
    for (const auto& example : examples) {
      const int face = static_cast<int>(example[bar.face]);
      if (bar.count) {
        ASSERT_LE(example[*bar.count], example[*bar.total])
            << Filled(bar.pattern, example) << ": more rolls of one face than in all";
      }
      const Picture picture =
          bar.count ? PictureOf(face, example[*bar.count], example[*bar.total]) : Picture{};
      const QString name = texts.BarName(face, texts.BarShare(picture, face));
      EXPECT_EQ('"' + name.toStdString() + '"', Filled(bar.pattern, example)) << bar.language;
    }
  }
}

// Every status line of the page, after a roll and after a reset, is the window's for its
// numbers.
TEST(Manual, StatusLinesAreTheWindows) {
  const auto examples = Examples("Dice:# Total:#: Times:#");
  EXPECT_EQ(examples.size(), Occurrences("Dice:"))
      << "a status line of the manual is not the window's";
  ASSERT_GE(examples.size(), 2U) << "the manual gives no status line after a roll and a reset";
  for (const auto& example : examples) {
    EXPECT_EQ(StatusLine(static_cast<int>(example[0]), example[1], example[2]),
              "Dice:" + std::to_string(example[0]) + " Total:" + std::to_string(example[1]) +
                  ": Times:" + std::to_string(example[2]));
  }
}

}  // namespace
}  // namespace dice
