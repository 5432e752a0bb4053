#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/design.h"
#include "display/display.h"
#include "engine/tally.h"
#include "window/main_window.h"
#include "window/translation.h"
#include "window/window_texts.h"

// The manual's worked examples, in every language and on both systems, against the window's own
// arithmetic, words and layout: what a page says a bar of so many rolls shows, how it writes the
// status line, how it names each bar's colour, how it quotes a bar's name and a button's
// description, how large it says the window is, and how often it says two starts roll the same
// sequence, is what the program does. The languages are the folders of packaging/manual/; each
// has two pages, the Linux man page and the Windows manual, as the build assembles them, and a
// row in tests/manual_cases/<tag>.json of how its pages word what is checked.
namespace dice {
namespace {

// A bar's name as a page quotes it, in the language of the window it quotes: the page's words,
// with {face}, {percent}, {count} and {total} for the numbers; one without {count} is a bar's
// name after a reset.
struct QuotedBarName {
  std::string language;
  std::string pattern;
};

// One page of one language, and how its language words what the tests check, with a {name} for
// each number.
struct ManualPage {
  std::string name;            // the language's tag and the system, as "ja_windows"
  std::string path;            // the page as the build assembles it
  std::string problem;         // why the page cannot be checked, if it cannot
  std::string language;        // of the window's words the page quotes
  std::string barWidth;        // {count} of {total} rolls make a bar of {width} pixels
  std::string barText;         // {count} of {total} rolls read {percent}%
  std::string windowSize;      // {width} by {height} pixels, the frame included
  std::string seeds;           // the number of start-up seeds
  std::string sharedSequence;  // in a class of {pupils}, two share a sequence {whole}.{tenths}%
  std::string quoteOpen;       // the page's quotation marks
  std::string quoteClose;
  std::vector<QuotedBarName> barNames;
  std::string barsSection;  // the heading of the section that lists the bars' colours
  // The page's words for each of the design's colours, by the design's English name.
  std::map<std::string, std::string> colourWords;
};

// The languages: the folders of packaging/manual/, by their tags, and the rows of manual_cases/,
// by their files' names.
std::set<std::string> Entries(const char* folder, bool folders, std::string_view extension) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_directory() == folders && entry.path().extension() == extension) {
      names.insert(entry.path().stem().string());
    }
  }
  return names;
}

std::set<std::string> Languages() { return Entries(DICETALLY_MANUAL_SOURCES, true, ""); }
std::set<std::string> Rows() { return Entries(DICETALLY_MANUAL_CASES, false, ".json"); }

// A language's row, read into `page`; what is wrong with it, if anything.
std::string ReadRow(const std::string& tag, ManualPage& page) {
  const QString path = QStringLiteral(DICETALLY_MANUAL_CASES "/") + QString::fromStdString(tag) +
                       QStringLiteral(".json");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return "the language " + tag + " has no row " + path.toStdString();
  }
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (!document.isObject()) {
    return path.toStdString() + " is not a JSON object: " + error.errorString().toStdString();
  }
  const QJsonObject row = document.object();
  std::string problem;
  const auto text = [&](const char* key, std::string& into) {
    if (!row.value(QLatin1String(key)).isString()) {
      problem += std::string(" no \"") + key + "\";";
    }
    into = row.value(QLatin1String(key)).toString().toStdString();
  };
  text("window_language", page.language);
  text("bar_width", page.barWidth);
  text("bar_text", page.barText);
  text("window_size", page.windowSize);
  text("seeds", page.seeds);
  text("shared_sequence", page.sharedSequence);
  text("quote_open", page.quoteOpen);
  text("quote_close", page.quoteClose);
  text("bars_section", page.barsSection);
  for (const QJsonValue quoted : row.value(QLatin1String("bar_names")).toArray()) {
    page.barNames.push_back({quoted[QLatin1String("language")].toString().toStdString(),
                             quoted[QLatin1String("pattern")].toString().toStdString()});
    if (page.barNames.back().language.empty() || page.barNames.back().pattern.empty()) {
      problem += " a bar name without its language or pattern;";
    }
  }
  if (page.barNames.empty()) {
    problem += " no \"bar_names\";";
  }
  const QJsonObject colours = row.value(QLatin1String("colours")).toObject();
  for (auto colour = colours.begin(); colour != colours.end(); ++colour) {
    page.colourWords[colour.key().toStdString()] = colour.value().toString().toStdString();
  }
  return problem.empty() ? problem : path.toStdString() + ":" + problem;
}

// Both pages of every language, each with its language's row.
std::vector<ManualPage> ManualPages() {
  std::vector<ManualPage> pages;
  for (const std::string& tag : Languages()) {
    for (const auto& [system, file] :
         {std::pair{"linux", "dicetally.1"}, std::pair{"windows", "windows.man"}}) {
      ManualPage page;
      page.name = tag + "_" + system;
      std::replace_if(
          page.name.begin(), page.name.end(),
          [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
      page.path = std::string(DICETALLY_MANUAL_PAGES "/") + tag + "/" + file;
      page.problem = ReadRow(tag, page);
      if (page.problem.empty() && !std::filesystem::exists(page.path)) {
        page.problem = "the build has not assembled " + page.path + ": build it again";
      }
      pages.push_back(std::move(page));
    }
  }
  return pages;
}

// A failed test names its page.
void PrintTo(const ManualPage& page, std::ostream* out) { *out << page.name; }

// One example of a pattern in a page: its numbers by name.
using Example = std::map<std::string, std::int64_t>;

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}

// A page's source as a reader reads its sentences: its lines joined by spaces, or by nothing
// where a line ends in \c, as Japanese lines do; its unbreakable spaces and multiplication signs
// written plain, and its quotation marks too unless `keepQuotes`, where a page's \(lq and \(rq
// still tell an opening mark from a closing one.
std::string PageText(const ManualPage& page, bool keepQuotes = false) {
  std::ifstream file(page.path);
  EXPECT_TRUE(file.is_open()) << page.path;
  std::string text;
  std::string line;
  while (std::getline(file, line)) {
    text += line + ' ';
  }
  constexpr std::pair<std::string_view, std::string_view> kPlain[] = {
      {"\\c ", ""}, {"\\~", " "}, {"\\(mu", "×"}};
  for (const auto& [escape, plain] : kPlain) {
    text = ReplaceAll(text, escape, plain);
  }
  if (!keepQuotes) {
    text = ReplaceAll(ReplaceAll(text, "\\(lq", "\""), "\\(rq", "\"");
  }
  return text;
}

// Every quotation of the page, with its marks as the page's row writes them.
std::vector<std::string> Quotations(const ManualPage& page) {
  const std::string text = PageText(page, true);
  const bool plainMarks = page.quoteOpen == "\"";
  const std::string open = plainMarks ? "\\(lq" : page.quoteOpen;
  const std::string close = plainMarks ? "\\(rq" : page.quoteClose;
  std::vector<std::string> quotations;
  for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
    at += open.size();
    const std::size_t end = text.find(close, at);
    if (end == std::string::npos) {
      break;
    }
    quotations.push_back(page.quoteOpen + text.substr(at, end - at) + page.quoteClose);
    at = end + close.size();
  }
  return quotations;
}

// `pattern`'s words around its {name}s, and the names in order.
struct Pattern {
  std::vector<std::string_view> words;
  std::vector<std::string> names;
};

Pattern Parse(std::string_view pattern) {
  Pattern parsed;
  for (std::size_t open = pattern.find('{'); open != std::string_view::npos;
       open = pattern.find('{')) {
    const std::size_t close = pattern.find('}', open);
    parsed.words.push_back(pattern.substr(0, open));
    parsed.names.emplace_back(pattern.substr(open + 1, close - open - 1));
    pattern.remove_prefix(close + 1);
  }
  parsed.words.push_back(pattern);
  return parsed;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Every place where `page` says `pattern`, each {name} standing for a whole number. A pattern
// that begins with a number matches only where a number begins.
std::vector<Example> Examples(const std::string& text, std::string_view pattern) {
  const Pattern parsed = Parse(pattern);
  std::vector<Example> found;
  for (std::size_t at = text.find(parsed.words[0]); at != std::string::npos;
       at = text.find(parsed.words[0], at + 1)) {
    if (parsed.words[0].empty() && at > 0 && IsDigit(text[at - 1])) {
      continue;
    }
    std::size_t cursor = at + parsed.words[0].size();
    Example numbers;
    for (std::size_t i = 1; i < parsed.words.size(); ++i) {
      const std::size_t digits = text.find_first_not_of("0123456789", cursor);
      if (digits == cursor || digits == std::string::npos ||
          text.compare(digits, parsed.words[i].size(), parsed.words[i]) != 0) {
        break;
      }
      numbers[parsed.names[i - 1]] = std::stoll(text.substr(cursor, digits - cursor));
      cursor = digits + parsed.words[i].size();
    }
    if (numbers.size() == parsed.names.size()) {
      found.push_back(numbers);
    }
  }
  return found;
}

std::vector<Example> Examples(const ManualPage& page, std::string_view pattern) {
  return Examples(PageText(page), pattern);
}

std::size_t Occurrences(const ManualPage& page, std::string_view words) {
  const std::string text = PageText(page);
  std::size_t count = 0;
  for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) {
    ++count;
  }
  return count;
}

// `pattern` as a page writes it with the numbers of `example`.
std::string Filled(std::string_view pattern, const Example& example) {
  const Pattern parsed = Parse(pattern);
  std::string text(parsed.words[0]);
  for (std::size_t i = 0; i < parsed.names.size(); ++i) {
    text += std::to_string(example.at(parsed.names[i]));
    text += parsed.words[i + 1];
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

// The application the window's words and the window need, on a platform with no screen of its
// own, where a window takes the layout's outer size: no window manager frames it.
struct OffscreenApplication {
  int argc = 3;
  char program[12] = "manual_test";
  char platform[10] = "-platform";
  char offscreen[10] = "offscreen";
  char* argv[4] = {program, platform, offscreen, nullptr};
  QApplication application{argc, argv};
};

// A page without its language's row, or that the build has not assembled, fails every test.
class Manual : public ::testing::TestWithParam<ManualPage> {
 protected:
  void SetUp() override { ASSERT_EQ(GetParam().problem, "") << GetParam().path; }
};

// Each folder of packaging/manual/ is a language with a row in manual_cases/, and each row is a
// folder's.
TEST(ManualLanguages, EachFolderHasARowAndEachRowAFolder) {
  const std::set<std::string> languages = Languages();
  const std::set<std::string> rows = Rows();
  EXPECT_FALSE(languages.empty()) << "no language's folder in " DICETALLY_MANUAL_SOURCES;
  for (const std::string& row : rows) {
    EXPECT_TRUE(languages.contains(row))
        << "manual_cases/" << row << ".json is the row of no folder of packaging/manual/";
  }
  for (const std::string& language : languages) {
    EXPECT_TRUE(rows.contains(language))
        << "packaging/manual/" << language << " has no row manual_cases/" << language << ".json";
  }
}

TEST_P(Manual, BarWidthsAreTheWindows) {
  const auto examples = Examples(GetParam(), GetParam().barWidth);
  ASSERT_FALSE(examples.empty()) << "the page gives no bar width";
  for (const Example& example : examples) {
    EXPECT_EQ(BarPictureOf(example.at("count"), example.at("total")).width, example.at("width"))
        << Filled(GetParam().barWidth, example);
  }
}

TEST_P(Manual, BarTextsAreTheWindows) {
  const auto examples = Examples(GetParam(), GetParam().barText);
  ASSERT_FALSE(examples.empty()) << "the page gives no bar text";
  for (const Example& example : examples) {
    const BarPicture bar = BarPictureOf(example.at("count"), example.at("total"));
    ASSERT_TRUE(bar.percent.has_value());
    EXPECT_EQ(PercentText(*bar.percent), std::to_string(example.at("percent")) + "%")
        << Filled(GetParam().barText, example);
  }
}

// A bar's name is also its tooltip: every one the page quotes, in each language it quotes one
// in, is the window's for its numbers.
TEST_P(Manual, BarNamesAreTheWindows) {
  const OffscreenApplication offscreen;  // where the translations are installed
  for (const QuotedBarName& quoted : GetParam().barNames) {
    const auto examples = Examples(GetParam(), quoted.pattern);
    ASSERT_FALSE(examples.empty()) << "the page quotes no bar name as " << quoted.pattern;
    const Translation translation{QLocale(QString::fromStdString(quoted.language))};
    const WindowTexts texts;
    for (const Example& example : examples) {
      const int face = static_cast<int>(example.at("face"));
      Picture picture;
      if (example.contains("count")) {
        ASSERT_LE(example.at("count"), example.at("total"))
            << Filled(quoted.pattern, example) << ": more rolls of one face than in all";
        picture = PictureOf(face, example.at("count"), example.at("total"));
      }
      const QString name = texts.BarName(face, texts.BarShare(picture, face));
      EXPECT_EQ(GetParam().quoteOpen + name.toStdString() + GetParam().quoteClose,
                Filled(quoted.pattern, example))
          << quoted.language;
    }
  }
}

TEST_P(Manual, ButtonDescriptionIsTheWindows) {
  const OffscreenApplication offscreen;
  const Translation translation{QLocale(QString::fromStdString(GetParam().language))};
  const std::string quoted = GetParam().quoteOpen +
                             WindowTexts().ButtonDescription(1).toStdString() +
                             GetParam().quoteClose;
  EXPECT_GE(Occurrences(GetParam(), quoted), 1U)
      << "the page does not quote what １回 does as the window says it: " << quoted;
}

// The page lists each bar's colour, faces 1 to 6, in its section on the bars, as an entry of its
// own (".TP", then the face in bold, then the colour's words, ended by ";" or "." in English): its
// words for each are the design's for the colour the window draws that bar in.
TEST_P(Manual, BarColoursAreTheDesigns) {
  const std::string text = PageText(GetParam());
  const std::size_t section = text.find(GetParam().barsSection);
  ASSERT_NE(section, std::string::npos) << "the page has no section " << GetParam().barsSection;
  std::size_t at = section;
  for (int face = 1; face <= kFaces; ++face) {
    const std::string entry = ".TP .B " + std::to_string(face) + " ";
    at = text.find(entry, at);
    ASSERT_NE(at, std::string::npos) << "the page lists no colour for bar " << face;
    at += entry.size();
    const std::size_t end = std::min(text.find(" .TP", at), text.find(" .PP", at));
    std::string words = text.substr(at, end - at);
    if (!words.empty() && (words.back() == ';' || words.back() == '.')) {
      words.pop_back();
    }
    const std::string english(ColorDesignOf(BarColorsOf(face).color).english);
    const auto row = GetParam().colourWords.find(english);
    ASSERT_NE(row, GetParam().colourWords.end()) << "the row has no words for " << english;
    EXPECT_EQ(words, row->second) << "bar " << face;
  }
}

// A status line as a page writes it, in every language: the window writes it in English only.
constexpr std::string_view kStatusLinePattern = "Dice:{face} Total:{total}: Times:{count}";

// Every status line of the page, after a roll and after a reset, is the window's for its
// numbers, and numbers the window can show: after a reset no face, no rolls and no count; after a
// roll a face of the die, which came up at least once (that roll) and at most as often as the die
// was rolled. The page gives at least one of each.
TEST_P(Manual, StatusLinesAreTheWindows) {
  const std::string_view pattern = kStatusLinePattern;
  const auto examples = Examples(GetParam(), pattern);
  EXPECT_EQ(examples.size(), Occurrences(GetParam(), "Dice:"))
      << "a status line of the page is not the window's";
  ASSERT_GE(examples.size(), 2U) << "the page gives no status line after a roll and a reset";
  bool afterReset = false;
  bool afterRoll = false;
  for (const Example& example : examples) {
    const std::int64_t face = example.at("face");
    const std::int64_t total = example.at("total");
    const std::int64_t count = example.at("count");
    const bool reset = face == 0 && total == 0 && count == 0;
    const bool roll = face >= 1 && face <= 6 && count >= 1 && count <= total;
    EXPECT_TRUE(reset || roll) << "\"" << Filled(pattern, example)
                               << "\" is no status line the window can show";
    afterReset = afterReset || reset;
    afterRoll = afterRoll || roll;
    EXPECT_EQ(StatusLine(static_cast<int>(face), total, count), Filled(pattern, example));
  }
  EXPECT_TRUE(afterReset) << "the page gives no status line after a reset";
  EXPECT_TRUE(afterRoll) << "the page gives no status line after a roll";
}

// Every quotation of the page that holds a number is one that the tests above read and check: a
// bar's name in a way the row quotes one, a bar's percentage, a status line, or what １回 does in
// the page's window language. Otherwise a bar's name misspelt where the page quotes it rightly
// elsewhere would go unchecked, as would one quoted in words the row does not know.
TEST_P(Manual, QuotedNumbersAreChecked) {
  const ManualPage& page = GetParam();
  const OffscreenApplication offscreen;
  const Translation translation{QLocale(QString::fromStdString(page.language))};
  const std::string button =
      page.quoteOpen + WindowTexts().ButtonDescription(1).toStdString() + page.quoteClose;
  std::vector<std::string> shapes = {
      page.quoteOpen + "{percent}%" + page.quoteClose,
      page.quoteOpen + std::string(kStatusLinePattern) + page.quoteClose};
  for (const QuotedBarName& quoted : page.barNames) {
    shapes.push_back(quoted.pattern);
  }
  for (const std::string& quotation : Quotations(page)) {
    if (quotation.find_first_of("0123456789") == std::string::npos || quotation == button) {
      continue;
    }
    EXPECT_TRUE(
        std::any_of(shapes.begin(), shapes.end(),
                    [&](const std::string& shape) { return !Examples(quotation, shape).empty(); }))
        << quotation << " quotes a number as no check reads it: neither a bar's name as the row "
        << "quotes one, nor a bar's percentage, a status line or the button's description";
  }
}

TEST_P(Manual, WindowSizeIsTheLayouts) {
  const auto examples = Examples(GetParam(), GetParam().windowSize);
  ASSERT_EQ(examples.size(), 1U) << "the page states the window's size not once";
  const OffscreenApplication offscreen;
  const TForm1 form;
  EXPECT_EQ(form.width(), examples[0].at("width")) << "the window's width";
  EXPECT_EQ(form.height(), examples[0].at("height")) << "the window's height";
}

// The page's number of start-up seeds is the program's: every seed it draws lies below it, and
// over enough times of day each one below it comes up.
TEST_P(Manual, StartSeedsAreTheProgramsOwn) {
  const auto examples = Examples(GetParam(), GetParam().seeds);
  ASSERT_EQ(examples.size(), 1U) << "the page states the number of seeds not once";
  const std::int64_t seeds = examples[0].at("seeds");
  std::set<std::uint32_t> drawn;
  for (std::uint64_t time = 0; time < 20'000; ++time) {
    const std::uint32_t seed = DrawStartSeed(time);
    ASSERT_LT(seed, seeds) << "at time " << time;
    drawn.insert(seed);
  }
  EXPECT_EQ(static_cast<std::int64_t>(drawn.size()), seeds);
}

// The chance that two of a class share a sequence, from the page's own numbers: one minus the
// chance that every pupil's seed differs from those before, to the tenth of a percent.
TEST_P(Manual, SharedSequenceChanceIsTheBirthdayFigure) {
  const auto seeds = Examples(GetParam(), GetParam().seeds);
  const auto examples = Examples(GetParam(), GetParam().sharedSequence);
  ASSERT_EQ(seeds.size(), 1U);
  ASSERT_EQ(examples.size(), 1U) << "the page states the chance of a shared sequence not once";
  const double n = static_cast<double>(seeds[0].at("seeds"));
  double allDiffer = 1.0;
  for (std::int64_t pupil = 1; pupil < examples[0].at("pupils"); ++pupil) {
    allDiffer *= 1.0 - static_cast<double>(pupil) / n;
  }
  EXPECT_EQ(std::lround((1.0 - allDiffer) * 1000.0),
            examples[0].at("whole") * 10 + examples[0].at("tenths"))
      << Filled(GetParam().sharedSequence, examples[0]);
}

INSTANTIATE_TEST_SUITE_P(Pages, Manual, ::testing::ValuesIn(ManualPages()),
                         [](const ::testing::TestParamInfo<ManualPage>& page) {
                           return page.param.name;
                         });

}  // namespace
}  // namespace dice
